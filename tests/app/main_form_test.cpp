#include "app/ui/main_form.h"

#include "app/ui/settings_dialog.h"
#include "app/ui/start_form.h"
#include "calendar/ui/time_data.h"
#include "catalogue/ui/goods_catalogue.h"
#include "clients/ui/client_list.h"
#include "dialogs/ui/list_window.h"
#include "planning/ui/darbu_plans.h"
#include "planning/ui/plan_prepare.h"
#include "platform/seat/settings.h"
#include "products/ui/produkti.h"
#include "projects/ui/pasutijumi.h"
#include "reports/ui/darbin_produktiv_salidzin.h"
#include "reports/ui/dienas_atskaite_e_mail.h"
#include "reports/ui/standartizetas_atskaites.h"
#include "shopfloor/ui/work_control_window.h"
#include "shopfloor/ui/worker_terminal.h"
#include "support/window_test.h"
#include "workers/ui/agenti_sar.h"
#include "workers/ui/nodalas_sar.h"

namespace {

/// How many windows of the class the owner has; findChildren would count every Form.
template <class Window>
long WindowsOf(const QWidget& owner) {
  return std::ranges::count_if(owner.findChildren<QWidget*>(),
                               [](QWidget* child) { return dynamic_cast<Window*>(child); });
}

class MainWindow : public WindowTest {
 protected:
  MainWindow() : WindowTest(Shop::Sample) {}
  ~MainWindow() override {
    delete MainForm;
    delete StartForm;
  }

  void open() { use(Ensure(MainForm, "PARAUGS")); }

  void openSettings() {
    use(*MainForm);
    click("Sistmasiestdana1");
    use(*SysCon);
  }
};

TEST_F(MainWindow, RightsHoldEvenWhenStartingUpFails) {
  logInAs("ANNA", "!?_FFFT!O_T");
  failStatements("N_ISI2");
  open();
  EXPECT_THAT(messages(), ElementsAre(kInjectedFailure));

  QStringList enabled;
  for (const QObject* object : MainForm->findChildren<QObject*>()) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (widget && widget->window() != MainForm) continue;  // the hidden daily report's
    const bool named = !object->objectName().isEmpty() && !object->objectName().startsWith("qt_");
    if (named && object->property("enabled").toBool()) enabled << object->objectName();
  }
  EXPECT_THAT(enabled,
              UnorderedElementsAre("Darbinieki1", "btDarbinieki", "Darbuplns1", "btDarbuPlans",
                                   "Beigtdarbu1", "spBeigtDarbu", "Saglabtoaiuplatumudzana1",
                                   "Parsistmu1", "Samazinat", "spMimimizet"));
}

TEST_F(MainWindow, StoredLayoutsAreForgottenOnlyOnYes) {
  Settings{"GridSetup"}.setText("grd", "[]");
  Settings{"PrecesKlasif"}.setInteger("Width", 1);
  Settings{"PrecesKlasif"}.setInteger("Cits", 1);
  open();
  snap();
  click("Parsistmu1");
  EXPECT_TRUE(StartForm->isVisible());

  answerNo();
  click("Saglabtoaiuplatumudzana1");
  EXPECT_TRUE(Settings{"GridSetup"}.exists());
  EXPECT_FALSE(StartForm->isVisible());

  answerYes();
  click("Saglabtoaiuplatumudzana1");
  EXPECT_THAT(messages(), ElementsAre(Has("izdzēsti")));
  EXPECT_THAT(Settings{"GridSetup"}.names() + Settings{"PrecesKlasif"}.names(),
              ElementsAre("Cits"));
}

TEST_F(MainWindow, OpensOneCatalogueAsABrowsingWindow) {
  open();
  click("Darbimateriliproduktispecifikcijas1");
  ASSERT_TRUE(n_klprec && n_klprec->isVisible());
  EXPECT_FALSE(n_klprec->isModal());
  n_klprec->showMinimized();
  click("Darbimateriliproduktispecifikcijas1");
  EXPECT_FALSE(n_klprec->isMinimized());
  EXPECT_EQ(WindowsOf<Tn_klprec>(*MainForm), 1);
}

TEST_F(MainWindow, ProjectStagesAreListedUnderTheirOwnRight) {
  logInAs("ANNA", "!C_TFFF");
  open();
  click("ProjektuStadijas1");
  ASSERT_TRUE(Klasifikators && Klasifikators->isVisible());
  EXPECT_EQ(Klasifikators->windowTitle(), "Projekta stadiju saraksts");
  Klasifikators->showMinimized();
  click("ProjektuStadijas1");
  EXPECT_FALSE(Klasifikators->isMinimized());
  use(*Klasifikators);
  EXPECT_FALSE(isEnabled("btJauns") || isEnabled("btLabot") || isEnabled("btDzest"));
}

TEST_F(MainWindow, TheToolBarCallsUpTheOneProjectsWindow) {
  open();
  click("btProjekti");
  ASSERT_TRUE(Pasutijumi && Pasutijumi->isVisible());
  const TPasutijumi* first = Pasutijumi;
  Pasutijumi->showMinimized();
  use(*MainForm);
  click("Projekti1");
  EXPECT_EQ(Pasutijumi, first);
  EXPECT_FALSE(Pasutijumi->isMinimized());
}

TEST_F(MainWindow, TheMenuCallsUpTheOneTimeRecordsWindow) {
  open();
  click("Laikaieraksti1");
  ASSERT_TRUE(TimeData && TimeData->isVisible());
  EXPECT_EQ(TimeData->windowTitle(), "Laika ieraksti");
  const TTimeData* first = TimeData;
  TimeData->showMinimized();
  use(*MainForm);
  click("Laikaieraksti1");
  EXPECT_EQ(TimeData, first);
  EXPECT_FALSE(TimeData->isMinimized());
}

TEST_F(MainWindow, TheMenuCallsUpTheOneProductsWindow) {
  open();
  click("btProdukti");
  ASSERT_TRUE(Produkti && Produkti->isVisible());
  const TProdukti* first = Produkti;
  Produkti->showMinimized();
  use(*MainForm);
  click("Produkti1");
  EXPECT_EQ(Produkti, first);
  EXPECT_FALSE(Produkti->isMinimized());
  EXPECT_FALSE(StartForm && StartForm->isVisible());
}

TEST_F(MainWindow, TheClientListIsCalledUpFromTheMenu) {
  open();
  click("Klienti1");
  ASSERT_TRUE(n_klientSaraksts);
  n_klientSaraksts->showMinimized();
  use(*MainForm);
  click("Klienti1");
  EXPECT_TRUE(n_klientSaraksts->isVisible() && !n_klientSaraksts->isMinimized());
}

TEST_F(MainWindow, OpensTheTreesOfWorkersAndOfStations) {
  open();
  click("btDarbinieki");
  ASSERT_TRUE(AgentiSar);
  EXPECT_TRUE(AgentiSar->isVisible());
  EXPECT_FALSE(StartForm && StartForm->isVisible());
  use(*MainForm);
  click("Stacijas1");
  ASSERT_TRUE(NodalasSar);
  EXPECT_TRUE(NodalasSar->isVisible());
}

TEST_F(MainWindow, OpensOneStandardReportsLauncher) {
  logInAs("ANNA", "!S_TFFF");
  open();
  click("mStandartizetasAtskaites");
  ASSERT_TRUE(StandartizetasAtskaites && StandartizetasAtskaites->isVisible());
  EXPECT_FALSE(StandartizetasAtskaites->isModal());
  const QWidget* first = StandartizetasAtskaites;
  StandartizetasAtskaites->close();
  click("mStandartizetasAtskaites");
  EXPECT_TRUE(StandartizetasAtskaites->isVisible());
  EXPECT_EQ(StandartizetasAtskaites, first);
}

TEST_F(MainWindow, ThePlanIsRecalculatedFromTheServiceMenu) {
  open();
  click("Darbuplnaprrins1");
  ASSERT_TRUE(DarbuPlansPrepare && DarbuPlansPrepare->isVisible());
  use(*DarbuPlansPrepare);
  click("btAtskVeidot");
  EXPECT_THAT(stored("SELECT DISTINCT TIME_UPDATE FROM O_ZQ_DARBUPLANS"),
              ElementsAre("18.03.2026 9:00:00"));
}

TEST_F(MainWindow, CallsUpTheTerminalAndWorkControl) {
  open();
  click("btDarbiniekuEkrans");
  ASSERT_TRUE(DarbinekuEkrans);
  EXPECT_TRUE(DarbinekuEkrans->isVisible());
  use(*MainForm);
  click("Darbukontrole1");
  ASSERT_TRUE(DarbuKontrole);
  EXPECT_TRUE(DarbuKontrole->isVisible());
}

TEST_F(MainWindow, TheWorkPlanOpensFromTheMenuAndTheToolBarUnderItsRight) {
  logInAs("ANNA", "!O_TFFF");
  open();
  click("btDarbuPlans");
  ASSERT_TRUE(DarbuPlans && DarbuPlans->isVisible());
  EXPECT_EQ(DarbuPlans->windowTitle(), "Darbu plāns");
  const TDarbuPlans* first = DarbuPlans;
  DarbuPlans->close();
  use(*MainForm);
  click("Darbuplns1");
  EXPECT_TRUE(DarbuPlans->isVisible());
  EXPECT_EQ(DarbuPlans, first) << "made once";
  EXPECT_EQ(DarbuPlans->parent(), MainForm);
}

TEST_F(MainWindow, SavedSettingsAreLoggedAndTakeEffectAtOnce) {
  open();
  openSettings();
  snap();
  click("ZQ_ATLIK_KONTROLE");
  type("ZQ_PARTRAUKUMI", "12:00-12:30");
  type("dtTimeKavets", "7:45:00");
  click("Aizvert");
  EXPECT_TRUE(MainFormDati->StockControlOnAssign);

  otherSeat().execute("UPDATE N_ISI2 SET ZQ_MEN_STUNDAS = 160");
  openSettings();
  click("Saglabat");
  EXPECT_FALSE(SysCon->isVisible() || MainFormDati->StockControlOnAssign);
  EXPECT_EQ(MainFormDati->WorkBreaks, "12:00-12:30");
  EXPECT_THAT(stored("SELECT ZQ_DIENA_SAKAS, ZQ_MEN_STUNDAS FROM N_ISI2"),
              ElementsAre("30.12.1899 7:45:00|160"));
  EXPECT_THAT(changeLog(), ElementsAre("L|N_ISI2|10"));
}

TEST_F(MainWindow, SettingsThatCannotBeSavedStayTypedAndUnlogged) {
  open();
  openSettings();
  type("ZQ_MEN_STUNDAS", "170");
  failStatements("UPDATE N_ISI2");
  click("Saglabat");
  EXPECT_THAT(messages(), ElementsAre(Has("Saglabāt neizdevās (2).")));
  EXPECT_THAT(changeLog(), IsEmpty());
  openSettings();
  EXPECT_EQ(text("ZQ_MEN_STUNDAS"), "170");
}

TEST_F(MainWindow, TheDailyReportWaitsHiddenAndTheReportMenuShowsItsWindows) {
  Settings{"ZQ_DienasAtskaite"}.setFlag("KatruDienu", true);
  open();
  ASSERT_TRUE(DienasAtskaiteE_Mail);
  EXPECT_FALSE(DienasAtskaiteE_Mail->isVisible());
  EXPECT_TRUE(DienasAtskaiteE_Mail->findChild<QTimer*>("tmSutit")->isActive());
  click("Dienasatskaiteuzemail1");
  EXPECT_TRUE(DienasAtskaiteE_Mail->isVisible());

  use(*MainForm);
  click("Darbiniekuproduktivittessaldzinana1");
  ASSERT_TRUE(DarbinProduktivSalidzin && DarbinProduktivSalidzin->isVisible());
  EXPECT_EQ(WindowsOf<TDienasAtskaiteE_Mail>(*MainForm), 1);
}

}  // namespace
