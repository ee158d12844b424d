#include "support/window_test.h"
#include "workers/ui/agenti_sar.h"
#include "workers/ui/agents_edit.h"

namespace {

class WorkersWindow : public WindowTest {
 protected:
  WorkersWindow() : WindowTest(Shop::Sample) {}

  TAgentiSar& open() { return use(Ensure(AgentiSar, owner())); }
  QString selected() const {
    const auto nodes = control<QTreeWidget>("TreeView1").selectedItems();
    return nodes.isEmpty() ? QString{} : nodes.first()->text(0);
  }
  QStringList agent(const QString& name) {
    return stored("SELECT ISPARENT, GNOS FROM N_AGENTS WHERE GNOS = :GNOS", {{"GNOS", name}});
  }
};

TEST_F(WorkersWindow, ShowsEveryWorkerAtTheTopAndTheTeamsWithTheirMembers) {
  const Key own = insert("N_AGENTS", {{"GNOS", "Aivars Bērziņš"}});
  Db().update("N_AGENTS", own, {{"ISPARENT", own}});
  Db().update("N_AGENTS", 104, {{"ISPARENT", {}}});
  open();
  snap();
  EXPECT_THAT(items("TreeView1"),
              testing::ElementsAreArray(QStringList{
                  "Aivars Bērziņš",   "Andris Kalniņš",  "Edgars Vītols",    "Ģirts Ozols",
                  "Inese Šmite",      "Jānis Liepa",     "Kārlis Eglītis",   "Līga Āboliņa",
                  "Māris Krūmiņš",    "Nav noteikts",    "Pēteris Zariņš",   "Uldis Žagars",
                  "Apdares brigāde",  "  Līga Āboliņa",  "  Pēteris Zariņš", "Karkasa brigāde",
                  "  Jānis Liepa",    "  Māris Krūmiņš", "Siltinātāji",      "  Edgars Vītols",
                  "  Kārlis Eglītis", "Zāģētāji",        "  Andris Kalniņš", "  Ģirts Ozols"}));
  EXPECT_THAT(agent("Aivars Bērziņš"), ElementsAre("0|Aivars Bērziņš"));
}

TEST_F(WorkersWindow, ANewRowIsStoredBeforeItsDialogAndFindsItsPlaceAfterIt) {
  open();
  inNextDialog([this] {
    type("edGNOS", "Anna Bērziņa");
    click("BtSave");
  });
  click("btNew");
  EXPECT_EQ(selected(), "Anna Bērziņa");
  EXPECT_EQ(items("TreeView1")[0], "Andris Kalniņš");
  EXPECT_EQ(items("TreeView1")[1], "Anna Bērziņa");
  const Key key = n_agentsEdit->Isn;
  EXPECT_THAT(changeLog(), ElementsAre("L|N_AGENTS|" + QString::number(key)));

  choose("TreeView1", "Zāģētāji");
  inNextDialog([this] { click("BtClose"); });
  click("btNewSub");
  EXPECT_EQ(selected(), "Jauns aģents (Zem esošā)");
  EXPECT_THAT(agent("Jauns aģents (Zem esošā)"), ElementsAre("101|Jauns aģents (Zem esošā)"));
  EXPECT_THAT(items("TreeView1"), Contains("  Jauns aģents (Zem esošā)"));
}

TEST_F(WorkersWindow, DeleteRefusesTeamsAndTheReservedRowAndDetachesMembersFirst) {
  Db().update("N_AGENTS", 103, {{"ISPARENT", 102}});  // its members are not shown under it
  insert("N_AGENTS", {{"ISPARENT", 101}, {"GNOS", "Māceklis"}});
  open();
  const std::vector<std::pair<QString, QString>> refused{
      {"Nav noteikts", "Tas ir sistēmas parametrs, dzēst nevar !!!"},
      {"Zāģētāji", "Dzēst nedrīkst, dotajam aģentam ir apakšaģenti !!!"},
      {"Siltinātāji", "Dzēst nedrīkst, dotajam aģentam ir apakšaģenti !!!"}};
  for (const auto& [name, message] : refused) {
    choose("TreeView1", name);
    click("btDelete");
    EXPECT_THAT(messages(), ElementsAre(message)) << name;
  }
  choose("TreeView1", "Nav noteikts");
  click("btEdit");
  EXPECT_THAT(messages(), ElementsAre("Tas ir sistēmas parametrs, labot nevar !!!"));

  choose("TreeView1", "Māceklis");
  click("btDelete");
  EXPECT_THAT(agent("Māceklis"), ElementsAre("0|Māceklis"));
  EXPECT_THAT(items("TreeView1"), Not(Contains("  Māceklis")));
  EXPECT_EQ(selected(), "");

  choose("TreeView1", "Māceklis");
  answerNo();
  click("btDelete");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst Māceklis ?"));
  answerYes();
  click("btDelete");
  EXPECT_THAT(agent("Māceklis"), IsEmpty());
  EXPECT_THAT(items("TreeView1"), Not(Contains("Māceklis")));

  choose("TreeView1", "Inese Šmite");
  answerYes();
  click("btDelete");
  EXPECT_THAT(messages(), ElementsAre(Has("Dzēšana netiks izdarīta, atrasti dati saistītajās "
                                          "tabulās (datu bāzēs) !!!\n\n")));
  EXPECT_THAT(errorBoxes(), IsEmpty());
  EXPECT_THAT(items("TreeView1"), Contains("Inese Šmite"));
  questions();
}

TEST_F(WorkersWindow, ACopyOfATeamTakesItsDirectMembersAndIsLoggedRowByRow) {
  const Key under = insert("N_AGENTS", {{"ISPARENT", 111}, {"GNOS", "Māceklis"}});
  open();
  choose("TreeView1", "Zāģētāji");
  click("btCopy");
  EXPECT_EQ(selected(), "Zāģētāji-KOPIJA");
  const QStringList copies = stored(
      "SELECT C.ISPARENT, C.GNOS, C.KODS, C.DARBU_LIST, C.PRECE_LIST, C.STUNDAS_LIKME "
      "FROM N_AGENTS C WHERE C.GNOS LIKE '%-KOPIJA' ORDER BY C.ISN");
  ASSERT_EQ(copies.size(), 3);
  const QString team = stored("SELECT ISN FROM N_AGENTS WHERE GNOS = 'Zāģētāji-KOPIJA'")[0];
  EXPECT_THAT(copies, ElementsAre("0|Zāģētāji-KOPIJA|NULL||201||NULL|NULL",
                                  team + "|Andris Kalniņš-KOPIJA|111||201|||501||9,5",
                                  team + "|Ģirts Ozols-KOPIJA|112||201||NULL|9"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, PIEZIMES FROM O_OPERACIJAS ORDER BY ISN"),
              ElementsAre("J|Zāģētāji|Kopē no ISN=101", "J|Andris Kalniņš|Kopē no ISN=111",
                          "J|Ģirts Ozols|Kopē no ISN=112"));
  EXPECT_THAT(agent("Māceklis"), ElementsAre("111|Māceklis"));
  EXPECT_THAT(items("TreeView1"), Contains("  Andris Kalniņš-KOPIJA"));
  (void)under;
}

TEST_F(WorkersWindow, ALongNameIsCutForTheCopysMarkAndACopyOfAGoneRowLeavesNothing) {
  const QString name = QString(59, u'Ģ') + "Z";
  Db().update("N_AGENTS", 112, {{"GNOS", name}});
  // A character outside the basic plane at the cut is two UTF-16 units, and stays whole.
  const QString tree = QString(52, u'Ģ') + "🌲Zāģis";
  insert("N_AGENTS", {{"GNOS", tree},
                      {"ISPARENT", stored("SELECT ISPARENT FROM N_AGENTS "
                                          "WHERE ISN = 112")[0]
                                       .toInt()}});
  const Key gone = insert("N_AGENTS", {{"GNOS", "Aiziet"}});
  open();
  choose("TreeView1", "Zāģētāji");
  click("btCopy");
  EXPECT_THAT(stored("SELECT GNOS FROM N_AGENTS WHERE ISPARENT = (SELECT ISN FROM N_AGENTS "
                     "WHERE GNOS = 'Zāģētāji-KOPIJA') AND GNOS STARTING WITH 'Ģ'"),
              UnorderedElementsAre(name.left(53) + "-KOPIJA", QString(52, u'Ģ') + "🌲-KOPIJA"));

  const QStringList log = contentsOf({"O_OPERACIJAS"});
  otherSeat().remove("N_AGENTS", gone);
  choose("TreeView1", "Aiziet");
  click("btCopy");
  EXPECT_THAT(messages(), ElementsAre(Has("nav atrasts")));
  EXPECT_EQ(contentsOf({"O_OPERACIJAS"}), log);
}

TEST_F(WorkersWindow, SearchFindsByTheNamesBeginningThenByCardCodeThenByTool) {
  insert("N_AGENTS", {{"GNOS", "112 Zāģis"}, {"PRECE_LIST", "|5012|"}});
  open();
  const std::vector<std::pair<QString, QString>> found{
      {"Ģirts", "Ģirts Ozols"},   {"112", "112 Zāģis"},          {"122", "Māris Krūmiņš"},
      {"K503", "Jānis Liepa"},    {"K501", "Andris Kalniņš"},    {"", "112 Zāģis"},
      {"Kar", "Karkasa brigāde"}, {"Siltinātāji", "Siltinātāji"}};
  for (const auto& [typed, name] : found) {
    inNextDialog([this, keys = typed + "\r"] { typeKeys(keys); });
    click("btMeklet");
    EXPECT_EQ(selected(), name) << typed;
  }
  for (const QString& typed : QStringList{"K501x", "K202", QString(300, 'A'), "Nav tāda"}) {
    inNextDialog([this, typed] { type("shMeklet", typed); });
    click("btMeklet");
    EXPECT_THAT(messages(), ElementsAre("Nav atrasts !!!")) << typed;
  }
}

TEST_F(WorkersWindow, ButtonsFollowTheUsersRights) {
  logInAs("ANNA", "!?_TFTF");
  open();
  QStringList enabled;
  for (const QString name :
       {"btNew", "btCopy", "btNewSub", "btEdit", "btDelete", "btMeklet", "btClose"}) {
    if (isEnabled(name)) enabled << name;
  }
  EXPECT_THAT(enabled, ElementsAre("btNew", "btCopy", "btNewSub", "btMeklet", "btClose"));
}

TEST_F(WorkersWindow, TheChosenRowIsSelectedAgainAtTheNextOpening) {
  TAgentiSar& window = open();
  choose("TreeView1", "Uldis Žagars");
  press(Qt::Key_Return);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.ChosenIsn, 151);
  use(window);
  EXPECT_EQ(selected(), "Uldis Žagars");
  choose("TreeView1", "Inese Šmite");
  window.hide();
  use(window);
  EXPECT_EQ(selected(), "Uldis Žagars");
}

}  // namespace
