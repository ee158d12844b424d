#include "platform/seat/settings.h"
#include "projects_fixture.h"

namespace {

class ProjectRecord : public ProjectsWindow {
 protected:
  QStringList projectRow(const QString& number) {
    return stored(
        "SELECT DATUMS, GNOS, ISKLIENT, ISSTADIJA, STADIJA_DATUMS, IEVDAT, IEVLAIKS, IEVKODS "
        "FROM O_ZQ_PASUT_HD WHERE NUMURS = :NUMURS",
        {{"NUMURS", number}});
  }
  void save() {
    click("BtSave");
    EXPECT_THAT(messages(), IsEmpty());
  }
};

TEST_F(ProjectRecord, ANewProjectIsCheckedAndStoredAsShown) {
  at("18.03.2026 14:35:20");
  open();
  click("BtNew");
  snap("jauns");
  EXPECT_EQ(focused(), "edDatums");
  EXPECT_EQ(text("dtStadijaDatums"), "18.03.2026");
  EXPECT_EQ(text("dtStadijaLaiks"), "14:35");

  const std::vector<std::tuple<std::function<void()>, QString, QString>> refusals{
      {[] {}, "Nav ievadīts projekta numurs !!!", "NUMURS"},
      {[this] { type("NUMURS", "P-102"); }, "Nav ievadīts projekta nosaukums !!!", "GNOS"},
      {[this] { type("GNOS", "Garāža"); }, "Atkārtojas projekta numurs !!!", "NUMURS"},
      {[this] { type("edDatums", "01.01.1900"); }, "Datums nevar būt mazāks par 01.01.1900 !!!",
       "edDatums"},
  };
  for (const auto& [steps, message, control] : refusals) {
    steps();
    click("BtSave");
    EXPECT_THAT(messages(), ElementsAre(message));
    EXPECT_EQ(focused(), control);
  }
  type("edDatums", "02.01.1900");
  type("NUMURS", "P-200");
  save();
  EXPECT_THAT(projectRow("P-200"),
              ElementsAre("02.01.1900|Garāža|1|1|18.03.2026 14:35:00|18.03.2026|14:35:20|ADMIN"));
  EXPECT_THAT(changeLog(), ElementsAre("J|O_ZQ_PASUT_HD|" + stored("SELECT MAX(ISN) FROM "
                                                                   "O_ZQ_PASUT_HD")[0]));
  EXPECT_EQ(text("NUMURS"), "P-101");  // the filter's period does not admit it
  EXPECT_FALSE(isEnabled("BtSave"));
}

TEST_F(ProjectRecord, OddTextsAreStoredAsTypedCutToTheirColumnsAndFoundByTheirNumber) {
  open();
  for (const QString& typed :
       QStringList{"P \"12\" 'a'", "P|12||3|", "Проект Ёж", "Ž" + QString(299, 'x')}) {
    SCOPED_TRACE(typed.toStdString());
    const QString number = typed.left(25);
    inNextDialog([this] { type("Numurs", ""); });
    click("BtFiltrs");
    clickRow("grdZQ_O_PASUT_HD", "Numurs", text("NUMURS"));
    click("BtEdit");
    type("NUMURS", typed);
    type("GNOS", typed);
    type("KOMENTARS", typed + "\n" + typed);
    save();
    EXPECT_THAT(stored("SELECT NUMURS, GNOS, PIEZIMES FROM O_ZQ_PASUT_HD WHERE NUMURS = :N",
                       {{"N", number}}),
                ElementsAre(number + "|" + typed.left(250) + "|" + typed + "\r\n" + typed));

    inNextDialog([&] { type("Numurs", typed); });
    click("BtFiltrs");
    EXPECT_THAT(numbers(), ElementsAre(number));
  }
  EXPECT_THAT(numbers(), ElementsAre(QString(25, 'x').replace(0, 1, "Ž")));
}

TEST_F(ProjectRecord, AChangeIsLoggedWithItsAuditColumnsAndKeepsItsOwnNumber) {
  open();
  clickRow("grdZQ_O_PASUT_HD", 1);
  click("BtEdit");
  choose("ISSTADIJA", "Nodots");
  type("dtStadijaDatums", "20.03.2026");
  type("dtStadijaLaiks", "08:15");
  save();
  EXPECT_THAT(projectRow("P-102"), ElementsAre(Has("|104|20.03.2026 8:15:00|18.03.2026|9:00:00|")));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, DATUMS, PIEZIMES2 FROM O_OPERACIJAS"),
              ElementsAre("L|P-102|06.02.2026|ISSTADIJA:103->104 | "
                          "STADIJA_DATUMS:09.02.2026 10:00:00->20.03.2026 8:15:00 | "
                          "IEVDAT:NULL->18.03.2026 | IEVLAIKS:NULL->9:00:00 | "
                          "IEVKODS:NULL->ADMIN | "));
}

TEST_F(ProjectRecord, ASaveWritesOnlyWhatThisSeatChanged) {
  const Key shed = project("N-1");
  open();
  clickRow("grdZQ_O_PASUT_HD", 4);
  click("BtEdit");
  type("GNOS", "Nojume");
  otherSeat().execute("UPDATE O_ZQ_PASUT_HD SET NUMURS = 'N-2' WHERE ISN = :ISN", {{"ISN", shed}});
  save();
  EXPECT_THAT(stored("SELECT NUMURS, GNOS FROM O_ZQ_PASUT_HD WHERE ISN = :ISN", {{"ISN", shed}}),
              ElementsAre("N-2|Nojume"));

  click("BtEdit");
  type("GNOS", "Šķūnis");
  otherSeat().execute("DELETE FROM O_ZQ_PASUT_HD WHERE ISN = :ISN", {{"ISN", shed}});
  click("BtSave");
  EXPECT_THAT(messages(), ElementsAre(Has("izdzēsis cits lietotājs")));
  EXPECT_TRUE(isEnabled("BtSave"));
  EXPECT_THAT(changeLog(), ElementsAre("L|O_ZQ_PASUT_HD|" + QString::number(shed)));
}

TEST_F(ProjectRecord, ALockedDayBarsEditAndDeleteButNotANewDate) {
  lockDay("06.02.2026");
  open();
  clickRow("grdZQ_O_PASUT_HD", 1);
  click("BtEdit");
  click("BtDelete");
  EXPECT_THAT(messages(), ElementsAre("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!",
                                      "Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
  clickRow("grdZQ_O_PASUT_HD", 0);
  click("BtEdit");
  type("edDatums", "06.02.2026");
  save();
  EXPECT_THAT(stored("SELECT DATUMS FROM O_ZQ_PASUT_HD WHERE ISN = 101"),
              ElementsAre("06.02.2026"));
}

TEST_F(ProjectRecord, LeavingTheRecordDropsItsInput) {
  open();
  click("BtEdit");
  type("GNOS", "Cits");
  clickRow("grdZQ_O_PASUT_HD", 0);
  EXPECT_TRUE(isEnabled("BtEdit"));
  click("BtEdit");
  type("GNOS", "Cits");
  choose("pgProjekti", "Piezīmes");
  choose("pgProjekti", "Projekti");
  EXPECT_EQ(text("GNOS"), "Viesu nams \"Ezerkrasti\"");
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(ProjectRecord, OnlyAProjectWithoutProductsIsDeletedAndItsNotesAndRowsStay) {
  const Key shed = project("N-1");
  insert("O_ZQ_PASUT_PIEZIMES", {{"ISZQPASUTHD", shed}, {"GNOS", "Zvans"}});
  insert("O_ZQ_SPEC", {{"ISZQPASUTHD", shed}, {"ISPRECE", 301}, {"ISKLIENT", 111}});
  open();
  const QStringList before = contentsOf({"O_ZQ_PASUT_HD", "O_OPERACIJAS"});
  answerYes();
  click("BtDelete");
  EXPECT_THAT(messages(), ElementsAre("Dzēšana netiks izdarīta !!!"));
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst šo ierakstu ?"));
  EXPECT_EQ(contentsOf({"O_ZQ_PASUT_HD", "O_OPERACIJAS"}), before);

  clickRow("grdZQ_O_PASUT_HD", 4);
  answerNo();
  click("BtDelete");
  answerYes();
  click("BtDelete");
  EXPECT_EQ(questions().size(), 2);
  EXPECT_THAT(numbers(), ElementsAre("P-101", "P-102", "P-103", "P-104"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, DATUMS, ISN_BAZE FROM O_OPERACIJAS"),
              ElementsAre("D|N-1|10.03.2026|" + QString::number(shed)));
  EXPECT_THAT(stored("SELECT COUNT(*) FROM O_ZQ_PASUT_PIEZIMES WHERE ISZQPASUTHD = :ISN "
                     "UNION ALL SELECT COUNT(*) FROM O_ZQ_SPEC WHERE ISZQPASUTHD = :ISN",
                     {{"ISN", shed}}),
              ElementsAre("1", "1"));
}

TEST_F(ProjectRecord, AnEmptyListHasNothingToDeleteOrCopy) {
  Settings{"ZQ_PasutijumiFiltrs"}.setText("Numurs", "NAV");
  open();
  click("BtDelete");
  click("btCopyProjekts");
  click("BtEdit");
  EXPECT_THAT(messages(), ElementsAre("Nav datu, ko dzēst !!!", "Nav datu no kā kopēt !!!"));
  EXPECT_TRUE(isEnabled("BtNew"));
}

TEST_F(ProjectRecord, ACopyTakesTheProjectAndItsRowsButNotItsNotesOrProducts) {
  Db().execute(
      "UPDATE O_ZQ_PASUT_HD SET NUMURS = :N, FAILI = :F, PIEZIMES = 'Teksts' "
      "WHERE ISN = 102",
      {{"N", QString(20, '7')}, {"F", "A|/x.pdf\n"}});
  open();
  clickRow("grdZQ_O_PASUT_HD", 1);
  click("btCopyProjekts");
  click("btCopyProjekts");
  const QString copy = stored("SELECT MAX(ISN) FROM O_ZQ_PASUT_HD")[0];
  EXPECT_EQ(text("NUMURS"), QString(18, '7') + "-KOPIJA");
  const auto project = [this](const QString& key) {
    return stored(
        "SELECT ISKLIENT, ISSTADIJA, DATUMS, GNOS, STADIJA_DATUMS, FAILI, PIEZIMES "
        "FROM O_ZQ_PASUT_HD WHERE ISN = " +
        key);
  };
  EXPECT_EQ(project(copy), project("102"));
  EXPECT_THAT(stored("SELECT NUMURS FROM O_ZQ_PASUT_HD WHERE ISN > 104"),
              ElementsAre(QString(18, '7') + "-KOPIJA", QString(18, '7') + "-KOPIJA"));
  const auto rows = [this](const QString& key) {
    return stored(
        "SELECT ISPRODUKTS, ISPRECE, ISKLIENT, VIETA, DAUDZUMS, SASKANOTS FROM O_ZQ_SPEC "
        "WHERE ISZQPASUTHD = " +
        key + " ORDER BY ISN");
  };
  EXPECT_EQ(rows(copy), rows("102"));
  EXPECT_THAT(stored("SELECT COUNT(*) FROM O_ZQ_PASUT_PIEZIMES WHERE ISZQPASUTHD = " + copy +
                     " UNION ALL SELECT COUNT(*) FROM O_ZQ_PRODUKTS WHERE ISZQPASUTHD = " + copy),
              ElementsAre("0", "0"));
  const QStringList log =
      stored("SELECT TAUSTINS, BAZE, NUMURS, PIEZIMES FROM O_OPERACIJAS ORDER BY ISN");
  ASSERT_EQ(log.size(), 10);
  EXPECT_EQ(log[0], "J|O_ZQ_PASUT_HD|Ģimenes māja \"L|Kopē no ISN=102");
  EXPECT_THAT(log[1], Has("J|O_ZQ_SPEC|401|Kopē no ISN="));
}

TEST_F(ProjectRecord, ACopyThatFailsLeavesNothingBehind) {
  open();
  const QStringList before = contentsOf({"O_ZQ_PASUT_HD", "O_ZQ_SPEC", "O_OPERACIJAS"});
  failStatements("INSERT INTO O_ZQ_SPEC");
  click("btCopyProjekts");
  EXPECT_THAT(messages(), ElementsAre(kInjectedFailure));
  stopFailing();
  EXPECT_EQ(contentsOf({"O_ZQ_PASUT_HD", "O_ZQ_SPEC", "O_OPERACIJAS"}), before);
}

}  // namespace
