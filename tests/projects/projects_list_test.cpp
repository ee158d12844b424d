#include "platform/seat/settings.h"
#include "platform/ui/grid.h"
#include "projects/pasutijumi_dati.h"
#include "projects_fixture.h"

namespace {

using ProjectsList = ProjectsWindow;

TEST_F(ProjectsList, TheFilterSelectsByPeriodNumberClientAndStage) {
  open();
  snap();
  EXPECT_THAT(numbers(), ElementsAre("P-101", "P-102", "P-103", "P-104"));

  const auto filter = [this](const std::function<void()>& steps) {
    inNextDialog(steps);
    click("BtFiltrs");
  };
  filter([this] {
    snap();
    type("DatumsNo", "06.02.2026");
    type("DatumsLidz", "26.02.2026");
    click("btAtlasit");
  });
  EXPECT_THAT(numbers(), ElementsAre("P-102", "P-103"));

  filter([this] {
    choose("cmbKlients", "Čiekuru nami, SIA");
    type("DatumsLidz", "25.02.2026");
  });
  EXPECT_THAT(numbers(), IsEmpty());

  filter([this] {
    click("CheckKlienti");
    type("DatumsNo", "01.01.2026");
    type("DatumsLidz", "28.12.2026");
    choose("cmbStadija", "Ražošana");
  });
  EXPECT_THAT(numbers(), ElementsAre("P-102", "P-103"));

  filter([this] {
    click("CheckKlienti");
    type("Numurs", "P-10");
  });
  EXPECT_THAT(numbers(), IsEmpty());
  filter([this] { type("Numurs", "P-103"); });
  EXPECT_THAT(numbers(), ElementsAre("P-103"));
}

TEST_F(ProjectsList, ANumberLongerThanTheColumnFindsNothing) {
  Settings{"ZQ_PasutijumiFiltrs"}.setText("Numurs", QString(30, 'P'));
  open();
  EXPECT_THAT(numbers(), IsEmpty());
}

TEST_F(ProjectsList, TitlesSortAndTheOrderOutlivesTheProgram) {
  project("9");
  project("10");
  project("08");
  open();
  clickTitle("grdZQ_O_PASUT_HD", "Numurs");
  EXPECT_THAT(numbers(), ElementsAre("P-104", "P-103", "P-102", "P-101", "10", "9", "08"));
  clickTitle("grdZQ_O_PASUT_HD", "Datums");
  EXPECT_THAT(numbers().mid(0, 5), ElementsAre("P-104", "08", "10", "9", "P-103"));

  // The stored order holds from the first rebuild after the start, not for the first list.
  restart();
  EXPECT_EQ(numbers().first(), "P-101");
  inNextDialog([] {});
  click("BtFiltrs");
  EXPECT_THAT(numbers().mid(0, 2), ElementsAre("P-104", "08"));
}

TEST_F(ProjectsList, EachPageKeepsItsColumnsForTheNextStart) {
  open();
  const auto width = [this](const QString& grid) { return control<Grid>(grid).columnWidth(0); };
  control<Grid>("grdZQ_O_PASUT_HD").setColumnWidth(0, 222);
  control<Grid>("grdZQ_O_SPEC").setColumnWidth(0, 111);
  restart();
  EXPECT_EQ(width("grdZQ_O_PASUT_HD"), 222);
  EXPECT_EQ(width("grdZQ_O_SPEC"), 111);
}

TEST_F(ProjectsList, AStoredOrderThatIsNoneOfTheListsIsIgnored) {
  Settings{"ZQ_Pasutijumi"}.setText("Kartiba", "1; DELETE FROM O_ZQ_PASUT_HD");
  open();
  inNextDialog([] {});
  click("BtFiltrs");
  EXPECT_THAT(numbers(), ElementsAre("P-101", "P-102", "P-103", "P-104"));
  endProgram();
  EXPECT_EQ(Settings{"ZQ_Pasutijumi"}.text("Kartiba"), "");
}

TEST_F(ProjectsList, RowsShowInTheirStagesColour) {
  open();
  const auto& grid = control<QAbstractItemView>("grdZQ_O_PASUT_HD");
  const auto colour = [&](int row) { return grid.model()->index(row, 3).data(Qt::ForegroundRole); };
  EXPECT_EQ(colour(0).value<QColor>(), QColor(0, 128, 0));  // "Nodots", 32768
  EXPECT_FALSE(colour(1).isValid());                        // "Ražošana", 0
  EXPECT_EQ(colour(3).value<QColor>(), QColor(0, 0, 160));  // "Projektēšana", 10485760
}

TEST_F(ProjectsList, TheFilterIsRememberedButForItsVisiBoxes) {
  open();
  inNextDialog([this] {
    EXPECT_EQ(text("DatumsNo"), "21.06.1999");
    EXPECT_EQ(text("DatumsLidz"), "21.06.3000");
    choose("cmbKlients", "Bērziņa Ilze");
    click("CheckKlienti");
    choose("cmbStadija", "Ražošana");
    type("Numurs", "P-102");
  });
  click("BtFiltrs");
  EXPECT_THAT(numbers(), ElementsAre("P-102"));

  restart();
  EXPECT_THAT(numbers(), ElementsAre("P-102"));
  inNextDialog([this] {
    EXPECT_EQ(text("cmbKlients"), "Bērziņa Ilze");
    EXPECT_FALSE(control<QCheckBox>("CheckKlienti").isChecked());
    EXPECT_EQ(text("cmbStadija"), "Ražošana");
  });
  click("BtFiltrs");
}

TEST_F(ProjectsList, ARightlessUserCanOnlyLook) {
  logInAs("ANNA", "!E_TTFF");
  open();
  EXPECT_FALSE(isEnabled("BtNew") || isEnabled("btCopyProjekts") || isEnabled("BtDelete"));
  EXPECT_TRUE(isEnabled("BtEdit") && isEnabled("BtFiltrs") && isEnabled("btFaili"));
  click("BtEdit");
  EXPECT_FALSE(isEnabled("BtEdit"));
  EXPECT_TRUE(isEnabled("BtSave") && isEnabled("edDatums") && isEnabled("dtStadijaLaiks"));
}

}  // namespace

namespace {

TEST_F(ProjectsList, AClientOrStageAddedInAnotherWindowIsOfferedOnComingBack) {
  open();
  insert("N_KLIENT", {{"GNOS", "Jaunā māja, SIA"}, {"PIRCEJS", "T"}});
  insert("N_ZQ_STADIJA", {{"GNOS", "Pārdošana"}});
  Form elsewhere{owner(), "Klienti"};
  use(elsewhere);
  use(*Pasutijumi);
  EXPECT_THAT(items("ISKLIENT"), Contains("Jaunā māja, SIA"));
  EXPECT_THAT(items("ISSTADIJA"), Contains("Pārdošana"));
  inNextDialog([this] {
    EXPECT_THAT(items("cmbKlients"), Contains("Jaunā māja, SIA"));
    EXPECT_THAT(items("cmbStadija"), Contains("Pārdošana"));
    choose("cmbKlients", "Jaunā māja, SIA");
  });
  click("BtFiltrs");
  EXPECT_THAT(numbers(), IsEmpty());

  insert("N_KLIENT", {{"GNOS", "Vēl viena, SIA"}});
  inNextDialog([this] {
    EXPECT_THAT(items("cmbKlients"), Contains("Vēl viena, SIA"));
    EXPECT_EQ(text("cmbKlients"), "Jaunā māja, SIA") << "the chosen client stays";
  });
  click("BtFiltrs");
}

}  // namespace
