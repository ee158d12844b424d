#include "support/window_test.h"
#include "workers/ui/depart_edit.h"
#include "workers/ui/nodalas_sar.h"

namespace {

class StationsWindow : public WindowTest {
 protected:
  StationsWindow() : WindowTest(Shop::Sample) {}

  TNodalasSar& open() { return use(Ensure(NodalasSar, owner())); }
  QStringList station(const QString& name) {
    return stored("SELECT ISPARENT, IEVDAT, IEVLAIKS, IEVKODS FROM N_DEPART WHERE GNOS = :GNOS",
                  {{"GNOS", name}});
  }
};

TEST_F(StationsWindow, NewStationsAreLoggedAndStampedOnlyAtTheTop) {
  logInAs("KRISTAPS_B", "!D_TTTT");
  MainFormDati->UserStations = "103,104";
  open();
  EXPECT_THAT(items("TreeView1"), ElementsAre("Ražošanas cehs", "  Sienu līnija"));
  inNextDialog([this] { click("BtClose"); });
  click("btNew");
  EXPECT_THAT(items("TreeView1"), ElementsAre("Ražošanas cehs", "  Sienu līnija", "Jauna stacija"));
  EXPECT_THAT(station("Jauna stacija"), ElementsAre("0|18.03.2026|9:00:00|KRISTAPS"));

  choose("TreeView1", "Sienu līnija");
  inNextDialog([this] {
    type("edGNOS", "Sienu līnija 2");
    click("BtSave");
  });
  click("btJaunsZemTekosa");
  EXPECT_THAT(items("TreeView1"), Contains("    Sienu līnija 2"));
  EXPECT_THAT(station("Sienu līnija 2"), ElementsAre("104|18.03.2026|9:00:00|KRISTAPS"));
  const QStringList keys = stored("SELECT ISN FROM N_DEPART WHERE ISN > 106 ORDER BY ISN");
  EXPECT_THAT(changeLog(), ElementsAre("J|N_DEPART|" + keys[0], "J|N_DEPART|" + keys[1],
                                       "L|N_DEPART|" + keys[1]));
}

TEST_F(StationsWindow, DeleteAsksAndRefusesWhatIsInUseOrHasStationsUnderIt) {
  insert("N_DEPART", {{"ISN", 107}, {"ISPARENT", 106}, {"GNOS", "Slēpta"}, {"FLAG_3D", "T"}});
  insert("N_DEPART", {{"ISN", 108}, {"ISPARENT", 0}, {"GNOS", " Lieka "}});
  open();
  control<QTreeWidget>("TreeView1").expandAll();
  snap();
  for (const auto& [name, message] : std::vector<std::pair<QString, QString>>{
           {"Nav noteikts", "Tas ir sistēmas parametrs, dzēst nevar !!!"},
           {"Jumtu līnija", "Dzēst nedrīkst, dotajai stacijai ir pakārtotās stacijas !!!"}}) {
    choose("TreeView1", name);
    click("btDzest");
    EXPECT_THAT(messages(), ElementsAre(message)) << name;
  }
  choose("TreeView1", "Sienu līnija");
  answerYes();
  click("btDzest");
  EXPECT_THAT(messages(), ElementsAre(Has("Dzēšana netiks izdarīta")));
  EXPECT_THAT(errorBoxes(), IsEmpty());
  EXPECT_THAT(items("TreeView1"), Contains("  Sienu līnija"));

  choose("TreeView1", " Lieka ");
  answerNo();
  click("btDzest");
  answerYes();
  click("btDzest");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst Sienu līnija ?",
                                       "Vai tiešām vēlaties dzēst Lieka ?",
                                       "Vai tiešām vēlaties dzēst Lieka ?"));
  EXPECT_THAT(items("TreeView1"), Not(Contains(" Lieka ")));
  EXPECT_THAT(stored("SELECT TAUSTINS, ISN_BAZE, PIEZIMES FROM O_OPERACIJAS"),
              ElementsAre("D|108|Lieka"));
}

TEST_F(StationsWindow, AStationIsRaisedToTheFirstPlaceOfTheTopLevelAtOnce) {
  Db().update("N_DEPART", 105, {{"ISPARENT", 105}});
  logInAs("ANNA", "!D_TTFT");
  open();
  EXPECT_THAT(items("TreeView1"), Contains("Pārsegumu līnija"));
  choose("TreeView1", "Sienu līnija");
  click("Prvietotdotogrupuuzpirmolmeni1");
  EXPECT_THAT(messages(), ElementsAre("Jums nav tiesības pārvietot stacijas !!!"));

  logInAs("ANNA", "!D_TTTT");
  NodalasSar->hide();
  open();
  choose("TreeView1", "Sienu līnija");
  answerNo();
  click("Prvietotdotogrupuuzpirmolmeni1");
  answerYes();
  click("Prvietotdotogrupuuzpirmolmeni1");
  EXPECT_THAT(questions(),
              testing::Each("Vai tiešām vēlaties pārvietot šo staciju uz pirmo līmeni ?"));
  EXPECT_THAT(messages(), ElementsAre("Pārvietošana notikusi"));
  EXPECT_EQ(items("TreeView1")[0], "Sienu līnija");
  EXPECT_THAT(stored("SELECT ISN, ISPARENT FROM N_DEPART WHERE ISN IN (104, 105) ORDER BY ISN"),
              ElementsAre("104|0", "105|0"));
}

TEST_F(StationsWindow, WithoutASelectedStationOnlyTheDeleteSpeaks) {
  open();
  const QStringList before = contentsOf({"N_DEPART"});
  for (const QString name : {"btEdit", "btJaunsZemTekosa", "Prvietotdotogrupuuzpirmolmeni1"}) {
    click(name);
  }
  press(Qt::Key_Return);
  click("btDzest");
  EXPECT_THAT(messages(), ElementsAre("Nav datu, ko dzēst !!!"));
  EXPECT_EQ(contentsOf({"N_DEPART"}), before);
  EXPECT_TRUE(NodalasSar->isVisible());
}

class StationRecord : public WindowTest {
 protected:
  StationRecord() : WindowTest(Shop::Sample) {}

  void edit(Key key, std::function<void()> steps) {
    dialog->Isn = key;
    inNextDialog(std::move(steps));
    dialog->showModal();
  }
  QStringList row(Key key) {
    return stored(
        "SELECT GNOS, BAZE_FLAG, IEVDAT, IEVLAIKS, IEVKODS, RINDA FROM N_DEPART "
        "WHERE ISN = :ISN",
        {{"ISN", key}});
  }

  QPointer<Tn_departEdit> dialog = new Tn_departEdit{owner()};
};

TEST_F(StationRecord, ChecksNameAndPlaceAndStampsOnlyTheFirstSave) {
  const Params place{{"RINDA", "A"}, {"SEKCIJA", "1"}, {"STAVS", "2"}};
  Db().update("N_DEPART", 104, place);
  Db().update("N_DEPART", 105, place);
  Db().update("N_DEPART", 101, place);
  Db().update("N_DEPART", 106, {{"IEVDAT", At("01.01.1900")}});
  edit(105, [this] {
    EXPECT_EQ(text("ISN"), "105");
    EXPECT_EQ(focused(), "edGNOS");
    QStringList stops;
    for (int step = 0; step < 6; ++step) {
      press(Qt::Key_Tab);
      stops << focused();
    }
    EXPECT_THAT(stops,
                ElementsAre("ADRESE", "TIRDZNADR", "BtSave", "BtClose", "BAZE_FLAG", "edGNOS"));
    snap();
    type("edGNOS", "");
    click("BtSave");
    type("edGNOS", " ");
    click("BtSave");
    EXPECT_THAT(messages(), ElementsAre("Nav ievadīts stacijas nosaukums !!!",
                                        "Atkārtojas 3 D Rinda, Sekcija un stāvs !!!"));
  });
  edit(101, [this] {
    click("BAZE_FLAG");
    click("BtSave");
  });
  at("19.03.2026 10:30");
  edit(101, [this] { click("BtSave"); });
  edit(106, [this] { click("BtSave"); });
  EXPECT_THAT(row(101), ElementsAre("Materiālu noliktava|F|18.03.2026|9:00:00|ADMIN|A"));
  EXPECT_THAT(row(106), ElementsAre("Jumtu līnija|NULL|19.03.2026|10:30:00|ADMIN|NULL"));
  EXPECT_THAT(changeLog(), ElementsAre("L|N_DEPART|101", "L|N_DEPART|101", "L|N_DEPART|106"));
}

TEST_F(StationRecord, ANewStationIsInsertedAndAGoneOneIsNotRevived) {
  edit(0, [this] {
    type("edGNOS", "Krāsotava");
    click("BAZE_FLAG");
    click("BtSave");
  });
  EXPECT_THAT(row(dialog->Isn), ElementsAre("Krāsotava|T|18.03.2026|9:00:00|ADMIN|NULL"));
  EXPECT_THAT(changeLog(), ElementsAre("J|N_DEPART|" + QString::number(dialog->Isn)));

  otherSeat().remove("N_DEPART", dialog->Isn);
  EXPECT_THAT(FailureOf([this] { dialog->showModal(); }), Has("nav atrasts"));
}

}  // namespace
