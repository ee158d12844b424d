#include "clients/client_codes.h"
#include "clients/ui/client_edit.h"
#include "clients_test.h"

namespace {

class ClientRecord : public Clients {
 protected:
  /// Opens the record of the list's current client with the button, and works in it.
  void inRecordOf(const QString& name, const QString& button, std::function<void()> steps) {
    openList();
    goTo(name);
    inNextDialog(std::move(steps));
    click(button);
  }

  QStringList client(Key key, const QString& columns) {
    return stored("SELECT " + columns + " FROM N_KLIENT WHERE ISN = :ISN", {{"ISN", key}});
  }
  QStringList clientsNamed(const QString& name) {
    return stored("SELECT ISN FROM N_KLIENT WHERE GNOS = :GNOS", {{"GNOS", name}});
  }
};

TEST_F(ClientRecord, ANewClientStartsWithDefaultsAndIsSavedOnceWithItsLogEntry) {
  openList();
  inNextDialog([this] {
    snap();
    EXPECT_EQ(focused(), "edGNOS");
    EXPECT_EQ(text("cmbBanka"), "Nav noteikts");
    EXPECT_EQ(text("ISAPMAKSVEIDS"), "Nav noteikts");
    EXPECT_EQ(text("cmbColor"), "Melna");
    EXPECT_EQ(text("VALODA"), "");
    EXPECT_THAT(items("PILSETA"), Contains("Cēsis"));
    type("edGNOS", "Ābolu dārzs");
    click("CheckPIRCEJS");
    choose("cmbBanka", "Swedbank");
    choose("ISAPMAKSVEIDS", "Pārskaitījums");
    choose("VALODA", "LV");
    type("PILSETA", "Ogre");
    click("btSave");
  });
  click("NewKlients");
  const QStringList key = clientsNamed("Ābolu dārzs");
  ASSERT_EQ(key.size(), 1);
  EXPECT_THAT(
      client(key[0].toInt(),
             "ISBANKA, ISPAPGRUP1, ISKLGRUPA, ISLICENC, ISKLAGENTS, PIEGADAT, PIRCEJS, PERSONA, "
             "NAVAPGRNOD, NAVAPGRNOD2, ARZEMPIEG, PZ_NELEGALIZ, SPECPVNLIKME, ISAPMAKSVEIDS, "
             "VALODA, PILSETA, COLOR, IEVDAT, IEVLAIKS, IEVKODS"),
      ElementsAre("102|1|1|1|1|F|T|F|F|F|F|F|-1|101|LV|Ogre|NULL|18.03.2026|9:00:00|NULL"));
  EXPECT_THAT(changeLog(), ElementsAre("J|N_KLIENT|" + key[0]));
  EXPECT_EQ(current(), "Ābolu dārzs");
  EXPECT_EQ(n_klientEdit->Isn, key[0].toInt());
  EXPECT_EQ(focused(), "grdSaraksts");
}

TEST_F(ClientRecord, ChecksStopTheSaveInTheirOrderAndWriteNothing) {
  openList();
  inNextDialog([this] {
    click("btSave");
    type("edGNOS", "Jauns");
    type("IDKODS", "101");
    click("btSave");
    type("IDKODS", "103-1");  // a branch's code
    click("btSave");
    type("IDKODS", "");
    click("btSave");
    click("CheckPIRCEJS");
    click("CheckPIEGADAT");
    click("btSave");
    EXPECT_TRUE(n_klientEdit->isVisible());
  });
  click("NewKlients");
  EXPECT_THAT(messages(), ElementsAre("Nav ievadīts klienta nosaukums !!!",
                                      "Klienta kods nedrīkst atkārtoties (klienta kodā vai klientu "
                                      "struktūrvienību kodā) !!!\nĀraišu sēta, SIA- \n",
                                      Has("\nČiekuru nami, SIA-Ogres birojs\n"),
                                      "Klientam jābūt atzīmētam kā pircējam vai piegādātājam !!!",
                                      "Klients vienlaicīgi nevar būt piegādātājs un pircējs !!!"));
  EXPECT_THAT(clientsNamed("Jauns"), IsEmpty());
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(ClientRecord, AStoredClientsWaybillsMustAgreeWithItsKindAndOpeningBalance) {
  // Kurzemes kokzāģētava delivered its waybill on 17.01.2026.
  otherSeat().insert("O_PAVOUT", {{"ISKLIENT", 111}, {"DATUMS", At("01.03.2026")}});
  const auto save = [this](const Value& openingDay) {
    otherSeat().update("N_KLIENT", 111, {{"SAKATLDAT", openingDay}});
    inRecordOf("Kurzemes kokzāģētava, SIA", "EditN_KLIENT", [this] { click("btSave"); });
  };
  save({});
  otherSeat().execute("DELETE FROM O_PAVOUT");
  save(At("17.01.2026"));
  save(At("16.01.2026"));
  EXPECT_THAT(messages(),
              ElementsAre("Šis klients nevar būt piegādātājs, jo tam ir izrakstītas pavadzīmes !!!",
                          "Ir atrastas pavadzīmes pirms sākuma atlikuma datuma !!!"));
  EXPECT_THAT(changeLog(), ElementsAre("L|N_KLIENT|111"));

  inRecordOf("Kurzemes kokzāģētava, SIA", "EditN_KLIENT", [this] {
    click("CheckPIEGADAT");
    click("CheckPIRCEJS");
    click("btSave");
  });
  EXPECT_THAT(messages(),
              ElementsAre("Šis klients nevar būt pircējs, jo tas ir piegādājis pavadzīmes !!!"));
}

TEST_F(ClientRecord, ARepeatedRegistrationNumberIsSavedOnlyOnYes) {
  const auto saveWith = [this](const QString& regNr) {
    inRecordOf("Bērziņa Ilze", "EditN_KLIENT", [this, regNr] {
      type("REGNR", regNr);
      click("btSave");
    });
  };
  saveWith("40000000102");  // her own
  answerNo();
  saveWith("40000000101");
  EXPECT_THAT(questions(),
              ElementsAre("Atkārtojās reģistrācijas numuri ar klientu Āraišu sēta, SIA\n"
                          "Vai saglabāt ?"));
  EXPECT_THAT(client(102, "REGNR"), ElementsAre("40000000102"));
  answerYes();
  saveWith("40000000101");
  EXPECT_THAT(client(102, "REGNR"), ElementsAre("40000000101"));
  questions();
}

TEST_F(ClientRecord, ACopyTakesItsSourcesColumnsButNotItsCode) {
  otherSeat().update("N_KLIENT", 103,
                     {{"KLKOMENTFREE", "Piezīmes par klientu"}, {"ATLAIDE", 2.5}, {"WEB_ID", 7}});
  inRecordOf("Čiekuru nami, SIA", "KopJaunKlients", [this] {
    EXPECT_EQ(text("edGNOS"), "Čiekuru nami, SIA");
    EXPECT_EQ(text("ISN"), "");
    EXPECT_EQ(text("cmbBanka"), "Swedbank");
    click("btSave");
    click("btNextCode");
    EXPECT_EQ(text("IDKODS"), "114");
    answerYes();
    click("btSave");
  });
  EXPECT_THAT(messages(), ElementsAre(Has("!!!\nČiekuru nami, SIA- \n")));
  EXPECT_THAT(questions(), ElementsAre(Has("ar klientu Čiekuru nami, SIA\n")));
  const QString columns =
      "GNOS, IDKODS, REGNR, PIRCEJS, KONTS, SUBSCRIBE_MAIL, MOBTELEFONS, ATLAIDE, KLKOMENTFREE, "
      "WEB_ID, IEVDAT, IEVLAIKS";
  EXPECT_THAT(stored("SELECT " + columns + " FROM N_KLIENT WHERE ISN > 103 AND IDKODS = '114'"),
              ElementsAre("Čiekuru nami, SIA|114|40000000103|T|LV80HABA0551000000103|"
                          "birojs@ciekurunami.lv|29000103,26000103|2,5|Piezīmes par klientu|NULL|"
                          "18.03.2026|9:00:00"));
}

TEST_F(ClientRecord, AnEditWritesAndLogsOnlyWhatThisSeatChanged) {
  inRecordOf("Bērziņa Ilze", "EditN_KLIENT", [this] {
    otherSeat().update("N_KLIENT", 102, {{"TELEFONS", "29999999"}});
    type("ADRESE", "Pils iela 14");
    click("btSave");
  });
  EXPECT_THAT(client(102, "ADRESE, TELEFONS, IEVDAT"), ElementsAre("Pils iela 14|29999999|NULL"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, PIEZIMES2 FROM O_OPERACIJAS"),
              ElementsAre("L|Bērziņa Ilze|ADRESE:Pils iela 12->Pils iela 14 | "));
}

TEST_F(ClientRecord, AClientThatAnotherSeatDeletedIsNotMadeAnew) {
  const Key gone = insert("N_KLIENT", {{"GNOS", "Zudušais"}, {"PIRCEJS", "T"}});
  openList();
  goTo("Zudušais");
  otherSeat().remove("N_KLIENT", gone);
  click("EditN_KLIENT");
  EXPECT_THAT(messages(), ElementsAre(Has("izdzēsis cits lietotājs")));
  EXPECT_THAT(names(), Not(Contains("Zudušais")));

  const Key alsoGone = insert("N_KLIENT", {{"GNOS", "Pēteris"}, {"PIRCEJS", "T"}});
  inRecordOf("Pēteris", "EditN_KLIENT", [&] {
    otherSeat().remove("N_KLIENT", alsoGone);
    type("ADRESE", "Cits");
    click("btSave");
  });
  EXPECT_THAT(messages(), ElementsAre(Has("Korekti saglabāt neizdevās !!!")));
  EXPECT_THAT(clientsNamed("Pēteris"), IsEmpty());
}

TEST_F(ClientRecord, AFailedSaveLeavesNothingAndCanBeTriedAgain) {
  openList();
  inNextDialog([this] {
    type("edGNOS", "Ābolu dārzs");
    click("CheckPIRCEJS");
    failStatements("INSERT INTO N_KLIENT");
    click("btSave");
    EXPECT_THAT(messages(), ElementsAre("Korekti saglabāt neizdevās !!!\ninjected failure"));
    EXPECT_THAT(clientsNamed("Ābolu dārzs"), IsEmpty());
    EXPECT_THAT(changeLog(), IsEmpty());
    stopFailing();
    click("btSave");
  });
  click("NewKlients");
  EXPECT_EQ(clientsNamed("Ābolu dārzs").size(), 1);
  EXPECT_EQ(changeLog().size(), 1);
}

TEST_F(ClientRecord, CodesAreCutAtEqualsAndTheNextOneFollowsTheHighestNumber) {
  EXPECT_EQ(CodeBeforeEquals("123=45"), "123");
  EXPECT_EQ(CodeBeforeEquals("=45"), "");
  otherSeat().execute("UPDATE N_KLIENT SET IDKODS = NULL");
  EXPECT_EQ(NextFreeClientCode(), "2");
  otherSeat().execute("UPDATE N_KLIENT SET IDKODS = DECODE(ISN, 101, '7', 102, ' 12 ', 103, 'A5')");
  EXPECT_EQ(NextFreeClientCode(), "13");

  inRecordOf("Bērziņa Ilze", "EditN_KLIENT", [this] {
    type("IDKODS", "123=45");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("IDKODS"), "123");
    click("btSave");
  });
  EXPECT_THAT(client(102, "IDKODS"), ElementsAre("123"));
}

TEST_F(ClientRecord, TheCodeCheckListsAtMost21Holders) {
  for (int i = 0; i < 23; ++i)
    insert("N_KLIENT", {{"GNOS", "K" + QString::number(i)}, {"IDKODS", "X"}});
  QString holders;
  EXPECT_TRUE(FindClientsWithSameCode(0, 0, "X", holders));
  EXPECT_EQ(holders.count('\n'), 22);
  EXPECT_TRUE(holders.endsWith("\n un citi ...\n"));
  EXPECT_FALSE(FindClientsWithSameCode(0, 0, "", holders));
  EXPECT_EQ(holders, "");
}

TEST_F(ClientRecord, SaveFollowsTheRecordRights) {
  const auto saveEnabled = [this](const QString& button) {
    bool enabled = false;
    inRecordOf("Bērziņa Ilze", button, [&] { enabled = isEnabled("btSave"); });
    return enabled;
  };
  logInAs("ANNA", "!B_TTTF01_TFTF");
  EXPECT_FALSE(saveEnabled("EditN_KLIENT"));
  EXPECT_TRUE(saveEnabled("KopJaunKlients"));
  EXPECT_TRUE(saveEnabled("NewKlients"));
  logInAs("ANNA", "!B_TTTF01_TTFF");
  EXPECT_TRUE(saveEnabled("EditN_KLIENT"));
  EXPECT_TRUE(saveEnabled("NewKlients"));
}

}  // namespace
