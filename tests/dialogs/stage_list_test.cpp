#include "dialogs/ui/list_window.h"
#include "dialogs/ui/stage_dialog.h"
#include "support/window_test.h"

namespace {

class StageList : public WindowTest {
 protected:
  explicit StageList(Shop shop = Shop::Sample) : WindowTest(shop) {}

  void open(const QString& rights = {}) {
    if (!rights.isEmpty()) logInAs("ANNA", rights);
    EnsureKlasifikatorsForm(owner(), "!C");
    Klasifikators->TableName = "N_ZQ_STADIJA";
    use(*Klasifikators);
  }

  /// Chooses the stage in the list by its name.
  void pick(const QString& name) { clickRow("grdKlasifikators", "Nosaukums", name); }

  QString current() const {
    return QString::number(Klasifikators->findChild<Grid*>()->dataset()->key());
  }

  QStringList stages() {
    return stored("SELECT ISN, GNOS, KODS, COLOR FROM N_ZQ_STADIJA ORDER BY ISN");
  }
};

TEST_F(StageList, ListsByNameOrNumberAndAddsAStageWithItsColour) {
  open();
  snap();
  EXPECT_EQ(Klasifikators->windowTitle(), "Projekta stadiju saraksts");
  EXPECT_THAT(column("grdKlasifikators", "Nosaukums"),
              ElementsAre("Nav noteikts", "Nodots", "Piedāvājums", "Projektēšana", "Ražošana"));
  clickTitle("grdKlasifikators", "Iekšējais Nr");
  EXPECT_THAT(column("grdKlasifikators", "Iekšējais Nr"),
              ElementsAre("1", "101", "102", "103", "104"));
  clickTitle("grdKlasifikators", "Iekšējais Nr");
  EXPECT_EQ(column("grdKlasifikators", "Iekšējais Nr").first(), "104");

  inNextDialog([this] {
    EXPECT_EQ(focused(), "GNOS");
    type("KODS", "5");
    click("btSave");  // without a name: refused, and what was typed stays
    EXPECT_THAT(messages(), ElementsAre("Nav ievadīts stadijas nosaukums !!!"));
    EXPECT_EQ(focused(), "GNOS");
    type("GNOS", "Garantija");
    choose("cmbColor", "Zila");
    snap();
    click("btSave");
  });
  click("btJauns");
  EXPECT_EQ(n_zq_stadijaEdit->Isn, 105);
  EXPECT_THAT(stages(), Contains("105|Garantija|5|16711680"));
  EXPECT_THAT(stored("SELECT IEVKODS FROM N_ZQ_STADIJA WHERE ISN = 105"), ElementsAre("ADMIN"));
  EXPECT_THAT(changeLog(), ElementsAre("J|N_ZQ_STADIJA|105"));
  EXPECT_EQ(current(), "105");

  inNextDialog([this] {
    type("GNOS", "Atcelts");
    click("btSave");
  });
  click("btJauns");
  EXPECT_THAT(stages(), Contains("106|Atcelts|NULL|0"));  // black, as nobody chose a colour

  inNextDialog([this] {
    EXPECT_EQ(text("GNOS"), "");
    type("GNOS", "Nesaglabāts");
  });
  click("btJauns");
  EXPECT_EQ(n_zq_stadijaEdit->Isn, 0);
  EXPECT_EQ(stages().size(), 7);
  EXPECT_EQ(current(), "106");
}

TEST_F(StageList, ACopyIsStoredAtOnceAndLoggedWhenSaved) {
  open();
  pick("Projektēšana");
  inNextDialog([this] {
    EXPECT_EQ(text("GNOS"), "Projektēšana");
    EXPECT_EQ(text("cmbColor"), "Cita krāsa");
  });
  click("btKopet");
  EXPECT_THAT(stages(), Contains("105|Projektēšana|2|10485760"));
  EXPECT_THAT(changeLog(), IsEmpty());
  EXPECT_EQ(current(), "105");

  inNextDialog([this] {
    type("GNOS", "Projektēšana 2");
    click("btSave");
  });
  click("btKopet");
  EXPECT_THAT(stages(), Contains("106|Projektēšana 2|2|10485760"));
  EXPECT_THAT(changeLog(), ElementsAre("L|N_ZQ_STADIJA|106"));
}

TEST_F(StageList, AnEditWritesOnlyWhatThisSeatChanged) {
  open();
  pick("Nav noteikts");
  click("btLabot");
  EXPECT_THAT(messages(), ElementsAre("Tas ir sistēmas parametrs, labot nevar !!!"));

  pick("Nodots");
  inNextDialog([this] {
    EXPECT_EQ(text("cmbColor"), "Zaļa");
    otherSeat().execute("UPDATE N_ZQ_STADIJA SET KODS = '9', COLOR = 255 WHERE ISN = 104");
    type("GNOS", "Nodots klientam");
    failStatements("UPDATE N_ZQ_STADIJA");
    click("btSave");
    EXPECT_THAT(messages(), ElementsAre(kInjectedFailure));
    stopFailing();
    click("btSave");
  });
  click("btLabot");
  EXPECT_THAT(stages(), Contains("104|Nodots klientam|9|255"));
  EXPECT_THAT(changeLog(), ElementsAre("L|N_ZQ_STADIJA|104"));
  EXPECT_THAT(stored("SELECT PIEZIMES2 FROM O_OPERACIJAS"), ElementsAre(Has("GNOS:Nodots->")));
  EXPECT_EQ(current(), "104");

  otherSeat().execute("DELETE FROM N_ZQ_STADIJA WHERE ISN = 101");
  pick("Piedāvājums");
  click("btLabot");
  EXPECT_THAT(messages(), ElementsAre(Has("izdzēsis cits lietotājs")));
}

TEST_F(StageList, AStageInUseOrTheReservedOneIsNotDeleted) {
  open();
  pick("Nav noteikts");
  click("btDzest");
  pick("Ražošana");
  click("btDzest");
  EXPECT_THAT(messages(), ElementsAre("Tas ir sistēmas parametrs, dzēst nevar !!!",
                                      "Dzēst nedrīkst, dotā stadija ir piešķirta projektiem !!!"));

  pick("Piedāvājums");
  answerNo();
  click("btDzest");
  answerYes();
  click("btDzest");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst Piedāvājums ?",
                                       "Vai tiešām vēlaties dzēst Piedāvājums ?"));
  EXPECT_THAT(stages(), Not(Contains(Has("Piedāvājums"))));
  EXPECT_THAT(changeLog(), ElementsAre("D|N_ZQ_STADIJA|101"));
  EXPECT_EQ(current(), "102");  // the next one by name
}

TEST_F(StageList, TheButtonsFollowTheRightsOfTheUser) {
  struct Case {
    QString rights;
    bool edits, adds, deletes;
  };
  for (const auto& [rights, edits, adds, deletes] :
       {Case{"!C_TFFF", false, false, false}, Case{"!C_TTFT", true, false, true},
        Case{"!C_TFTF", false, true, false}}) {
    open(rights);
    EXPECT_EQ(isEnabled("btLabot"), edits) << rights;
    EXPECT_EQ(isEnabled("btJauns") && isEnabled("btKopet"), adds) << rights;
    EXPECT_EQ(isEnabled("btDzest"), deletes) << rights;
    Klasifikators->close();
  }
}

class EmptyStageList : public StageList {
 protected:
  EmptyStageList() : StageList(Shop::Empty) {}
};

TEST_F(EmptyStageList, WithoutRowsNothingIsEditedOrDeleted) {
  Db().execute("DELETE FROM N_ZQ_STADIJA");
  open();
  click("btLabot");
  click("btKopet");
  click("btDzest");
  EXPECT_THAT(messages(), ElementsAre("Nav datu, ko dzēst !!!"));
}

}  // namespace
