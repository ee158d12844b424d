#include "app/ui/main_form.h"

#include <QAction>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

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

/// A command of the menu that opens a window, with the tool button that opens the same one.
struct Opener {
  const char* entry;
  const char* button;
  const char* rightCode;
  QWidget* (*window)();
};

const Opener kOpeners[] = {
    {"Darbinieki1", "btDarbinieki", "!?", []() -> QWidget* { return AgentiSar; }},
    {"Darbimateriliproduktispecifikcijas1", "", "!@", []() -> QWidget* { return n_klprec; }},
    {"Klienti1", "", "!B", []() -> QWidget* { return n_klientSaraksts; }},
    {"ProjektuStadijas1", "", "!C", []() -> QWidget* { return Klasifikators; }},
    {"Stacijas1", "", "!D", []() -> QWidget* { return NodalasSar; }},
    {"Projekti1", "btProjekti", "!E", []() -> QWidget* { return Pasutijumi; }},
    {"Laikaieraksti1", "", "!H", []() -> QWidget* { return TimeData; }},
    {"Produkti1", "btProdukti", "!I", []() -> QWidget* { return Produkti; }},
    {"Darbiniekudarbaekrns1", "btDarbiniekuEkrans", "!L",
     []() -> QWidget* { return DarbinekuEkrans; }},
    {"Darbukontrole1", "btDarbuKontrole", "!N", []() -> QWidget* { return DarbuKontrole; }},
    {"Darbuplns1", "btDarbuPlans", "!O", []() -> QWidget* { return DarbuPlans; }},
    {"Sistmasiestdana1", "", "!P", []() -> QWidget* { return SysCon; }},
    {"Darbuplnaprrins1", "", "!R", []() -> QWidget* { return DarbuPlansPrepare; }},
    {"mStandartizetasAtskaites", "", "!S", []() -> QWidget* { return StandartizetasAtskaites; }},
    {"Darbiniekuproduktivittessaldzinana1", "", "!T",
     []() -> QWidget* { return DarbinProduktivSalidzin; }},
    {"Dienasatskaiteuzemail1", "", "!U", []() -> QWidget* { return DienasAtskaiteE_Mail; }},
};

class EveryOpener : public MainWindow, public testing::WithParamInterface<Opener> {};

INSTANTIATE_TEST_SUITE_P(Menu, EveryOpener, testing::ValuesIn(kOpeners),
                         [](const auto& info) { return std::string{info.param.entry}; });

TEST_P(EveryOpener, CallsUpItsOneWindowForAUserWithTheRight) {
  const Opener& opener = GetParam();
  logInAs("ANNA", QString{opener.rightCode} + "_TFFF");
  open();
  click("Parsistmu1");
  click(opener.entry);
  QWidget* window = opener.window();
  ASSERT_TRUE(window && window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->parent(), MainForm);
  EXPECT_FALSE(StartForm->isVisible());

  window->showMinimized();
  use(*MainForm);
  click(*opener.button ? opener.button : opener.entry);
  EXPECT_EQ(opener.window(), window);
  EXPECT_TRUE(window->isVisible() && !window->isMinimized());
  EXPECT_EQ(
      std::ranges::count_if(MainForm->findChildren<QWidget*>(),
                            [&](QWidget* child) { return typeid(*child) == typeid(*window); }),
      1);
}

TEST_P(EveryOpener, IsOutOfReachWithoutTheRight) {
  const Opener& opener = GetParam();
  QString rights;
  for (const Opener& other : kOpeners) {
    if (other.rightCode != opener.rightCode) rights += QString{other.rightCode} + "_TTTT";
  }
  logInAs("ANNA", rights);
  open();
  for (const Opener& other : kOpeners) {
    const bool reachable = other.rightCode != opener.rightCode;
    EXPECT_EQ(isEnabled(other.entry), reachable) << other.entry;
    if (*other.button) {
      EXPECT_EQ(isEnabled(other.button), reachable) << other.button;
    }
  }
}

/// The codes of the windows whose commands the table below presses.
const QStringList kCommandCodes{"!?", "!@", "!B", "01", "!C", "!D",
                                "!E", "!I", "!J", "!K", "!N", "!P"};

/// Every flag of those codes, but those of the one code given.
QString AllRightsBut(const QString& code = {}, const QString& flags = {}) {
  QString rights;
  for (const QString& each : kCommandCodes) rights += each + '_' + (each == code ? flags : "TTTT");
  return rights;
}

/// The statements that write, or lock rows in order to write them.
QStringList Writes(const QStringList& statements) {
  static const QRegularExpression kWrite{R"(^\s*(INSERT|UPDATE|DELETE|MERGE|EXECUTE)|WITH LOCK)",
                                         QRegularExpression::CaseInsensitiveOption};
  QStringList writes;
  for (const QString& statement : statements) {
    if (kWrite.match(statement).hasMatch()) writes << statement;
  }
  return writes;
}

/// A command that writes, and the rights of its code that lack what it needs: the one flag, or,
/// for a new client, which either of two flags lets save, both.
struct Command {
  /// The main menu's entry of its window.
  QString entry;
  QString command;
  QString code;
  QString flags;
  QString refusal;
  /// What brings the command within reach, with every right; with `dialog`, it opens the dialog
  /// in which the command stands.
  std::function<void()> reach = {};
  bool dialog = false;
  /// What is done in the dialog, with every right, before the command.
  std::function<void()> inside = {};
};

/// A window disables the buttons that the user's rights deny, but a shortcut, a menu or a later
/// window may reach the same command, which must ask for its right itself.
TEST_F(MainWindow, EveryCommandThatWritesRefusesWithoutItsOwnFlag) {
  logInAs("ANNA", AllRightsBut());
  open();
  const auto select = [this](const QString& tree, const QString& node) {
    return [this, tree, node] { choose(tree, node); };
  };
  const auto openRecord = [this](const QString& tree, const QString& node, const QString& button) {
    return [this, tree, node, button] {
      if (!tree.isEmpty()) choose(tree, node);
      click(button);
    };
  };
  const auto rows = [](const char* verb) {
    return QString{"Jums nav tiesības %1 ierakstus !!!"}.arg(verb);
  };
  const QString agents = "Darbinieki1";
  const QString stations = "Stacijas1";
  const QString catalogue = "Darbimateriliproduktispecifikcijas1";
  const QString clients = "Klienti1";
  const QString stages = "ProjektuStadijas1";
  const QString projects = "Projekti1";
  const QString products = "Produkti1";
  const QString control = "Darbukontrole1";
  const std::vector<Command> commands{
      {projects, "BtNew", "!E", "TTFT", rows("pievienot")},
      {projects, "btCopyProjekts", "!E", "TTFT", rows("pievienot")},
      {projects, "BtEdit", "!E", "TFTT", rows("labot")},
      {projects, "BtDelete", "!E", "TTTF", rows("dzēst")},
      {projects, "BtSave", "!E", "TFTT", rows("labot"),
       [this] {
         click("BtEdit");
         type("GNOS", "Cits nosaukums");
       }},
      {projects, "BtSave", "!E", "TTFT", rows("pievienot"),
       [this] {
         clickRow("grdZQ_O_PASUT_HD", 0);  // which drops the edit that the last save kept
         click("BtNew");
         type("GNOS", "Jauns projekts");
       }},
      {agents, "btNew", "!?", "TTFT", "Jums nav tiesības pievienot aģentus !!!"},
      {agents, "btCopy", "!?", "TTFT", "Jums nav tiesības pievienot aģentus !!!",
       select("TreeView1", "Uldis Žagars")},
      {agents, "btNewSub", "!?", "TTFT", "Jums nav tiesības pievienot aģentus !!!",
       select("TreeView1", "Zāģētāji")},
      {agents, "btEdit", "!?", "TFTT", "Jums nav tiesības labot aģentus !!!",
       select("TreeView1", "Uldis Žagars")},
      {agents, "btDelete", "!?", "TTTF", "Jums nav tiesības dzēst aģentus !!!",
       select("TreeView1", "Uldis Žagars")},
      {agents, "BtSave", "!?", "TFTT", "Jums nav tiesības labot aģentus !!!",
       openRecord("TreeView1", "Uldis Žagars", "btEdit"), true},
      {agents, "btAddDatums", "!?", "TFTT", "Jums nav tiesības labot aģentus !!!",
       openRecord("TreeView1", "Uldis Žagars", "btEdit"), true,
       [this] { choose("pgLappuses", "Aizņemtie laiki"); }},
      {stations, "btNew", "!D", "TTFT", "Jums nav tiesības pievienot stacijas !!!"},
      {stations, "btJaunsZemTekosa", "!D", "TTFT", "Jums nav tiesības pievienot stacijas !!!",
       select("TreeView1", "Ražošanas cehs")},
      {stations, "btEdit", "!D", "TFTT", "Jums nav tiesības labot stacijas !!!",
       select("TreeView1", "Sienu līnija")},
      {stations, "btDzest", "!D", "TTTF", "Jums nav tiesības dzēst stacijas !!!",
       select("TreeView1", "Sienu līnija")},
      {stations, "BtSave", "!D", "TFTT", "Jums nav tiesības labot stacijas !!!",
       openRecord("TreeView1", "Sienu līnija", "btEdit"), true},
      {catalogue, "DzestPreci", "!@", "TTTF", "Jums nav tiesības dzēst preces !!!",
       select("TreeView1", "Sagatavošana")},
      {catalogue, "btJaunaGrupa", "!@", "TTFT", "Jums nav tiesības pievienot preču grupas !!!"},
      {catalogue, "btLabotGrupu", "!@", "TFTT", "Jums nav tiesības labot preču grupas !!!",
       select("TreeView1", "Sagatavošana")},
      {catalogue, "btDzestGrupu", "!@", "TTTF", "Jums nav tiesības dzēst preču grupas !!!",
       select("TreeView1", "Sagatavošana")},
      {catalogue, "SaglabatN_PRGRUP", "!@", "TFTT", "Jums nav tiesības labot preču grupas !!!",
       openRecord("TreeView1", "Sagatavošana", "btLabotGrupu"), true},
      {catalogue, "SaglabatN_PRGRUP", "!@", "TTFT", "Jums nav tiesības pievienot preču grupas !!!",
       openRecord({}, {}, "btJaunaGrupa"), true},
      {clients, "NewKlients", "!B", "TTFT", "Jums nav tiesības pievienot klientus !!!"},
      {clients, "KopJaunKlients", "!B", "TTFT", "Jums nav tiesības pievienot klientus !!!"},
      {clients, "Dzest", "!B", "TTTF", "Jums nav tiesības dzēst klientus !!!"},
      {clients, "btSave", "01", "TFTT", "Jums nav tiesības labot klientus !!!",
       [this] {
         clickRow("grdSaraksts", "Nosaukums", "Bērziņa Ilze");
         click("EditN_KLIENT");
       },
       true},
      {clients, "btSave", "01", "TFFT", "Jums nav tiesības pievienot klientus !!!",
       openRecord({}, {}, "NewKlients"), true},
      {stages, "btJauns", "!C", "TTFT", rows("pievienot")},
      {stages, "btKopet", "!C", "TTFT", rows("pievienot")},
      {stages, "btLabot", "!C", "TFTT", rows("labot")},
      {stages, "btDzest", "!C", "TTTF", rows("dzēst")},
      {products, "btCopyProdukts", "!I", "TTFT", rows("pievienot")},
      {products, "btPrintSpec", "!K", "FTTT", "Jums nav tiesības skatīt ražošanas izmaksas !!!"},
      {products, "btAtjaunotSecibu", "!J", "TFTT", rows("labot"),
       select("pgProdukti", "Darbi un materiāli")},
      {"Sistmasiestdana1", "Saglabat", "!P", "TFTT",
       "Jums nav tiesības labot sistēmas iestatījumus !!!"},
      {control, "btPienemt", "!N", "TFTT", "Jums nav tiesības kontrolēt darbus !!!"},
      {control, "btNepienemt", "!N", "TFTT", "Jums nav tiesības kontrolēt darbus !!!"},
      {control, "btAtceltKontroli", "!N", "TFTT", "Jums nav tiesības kontrolēt darbus !!!"},
      {control, "btSave", "!N", "TFTT", "Jums nav tiesības saglabāt attēlus !!!",
       [this] {
         swipe("161");
         click("btAtteli");
       },
       true},
  };
  const QStringList log = changeLog();
  for (const Command& command : commands) {
    const auto press = [this, &command] {
      if (command.inside) command.inside();
      logInAs("ANNA", AllRightsBut(command.code, command.flags));
      QObject& target = this->control<QObject>(command.command);
      if (auto* action = qobject_cast<QAction*>(&target)) action->setEnabled(true);
      if (auto* widget = qobject_cast<QWidget*>(&target)) widget->setEnabled(true);
      EXPECT_THAT(Writes(statementsOf([&] { click(command.command); })), IsEmpty())
          << command.command.toStdString();
      EXPECT_THAT(messages(), ElementsAre(command.refusal)) << command.command.toStdString();
      logInAs("ANNA", AllRightsBut());
    };
    use(*MainForm);
    click(command.entry);
    const auto* opener = std::ranges::find(kOpeners, command.entry, &Opener::entry);
    auto* window = dynamic_cast<Form*>(opener->window());
    ASSERT_TRUE(window) << command.entry.toStdString();
    use(*window);
    if (command.dialog) inNextDialog(press);
    if (command.reach) command.reach();
    if (!command.dialog) press();
    window->close();
  }
  EXPECT_EQ(changeLog(), log);
}

TEST_F(MainWindow, WithTheOpenFlagAloneSettingsAndWorkControlAreOnlyShown) {
  logInAs("ANNA", "!P_TFFF!N_TFFF");
  open();
  openSettings();
  EXPECT_EQ(text("ZQ_MEN_STUNDAS"), stored("SELECT ZQ_MEN_STUNDAS FROM N_ISI2").value(0));
  EXPECT_FALSE(isEnabled("Saglabat") || isEnabled("ZQ_ATLIK_KONTROLE"));
  EXPECT_TRUE(control<QLineEdit>("ZQ_MEN_STUNDAS").isReadOnly() &&
              control<QPlainTextEdit>("ZQ_PARTRAUKUMI").isReadOnly() &&
              control<QPlainTextEdit>("ZQ_SVETKI").isReadOnly() &&
              control<QAbstractSpinBox>("dtTimeKavets").isReadOnly());
  snap("open_only");
  click("Aizvert");

  use(*MainForm);
  click("Darbukontrole1");
  use(*DarbuKontrole);
  EXPECT_THAT(items("grdZQDarbuKontrole"), Not(IsEmpty()));
  EXPECT_FALSE(isEnabled("btPienemt") || isEnabled("btNepienemt") || isEnabled("btAtceltKontroli"));
  swipe("161");
  inNextDialog([this] {
    EXPECT_FALSE(isEnabled("btAddAttels") || isEnabled("btDelAttels") || isEnabled("btSave"));
    EXPECT_TRUE(isEnabled("btViewAttels"));
  });
  click("btAtteli");
  snap("open_only");
}

TEST_F(MainWindow, TheBarSpansTheScreenAndItsButtonsShowPictures) {
  open();
  const QRect screen = MainForm->screen()->availableGeometry();
  const QRect bar = MainForm->frameGeometry();
  EXPECT_EQ(bar, QRect(screen.topLeft(), QSize{screen.width(), bar.height()}));
  QStringList pictured;
  for (const QToolButton* button : MainForm->findChildren<QToolButton*>()) {
    const bool ours = !button->objectName().startsWith("qt_");
    if (ours && !button->icon().pixmap(24).isNull()) pictured << button->objectName();
  }
  EXPECT_THAT(pictured, UnorderedElementsAre("btDarbinieki", "btProjekti", "btProdukti",
                                             "btDarbiniekuEkrans", "btDarbuKontrole",
                                             "btDarbuPlans", "spMimimizet", "spBeigtDarbu"));
  click("spMimimizet");
  EXPECT_TRUE(MainForm->isMinimized());
}

TEST_F(MainWindow, TheBarsButtonEndsTheWorkAsTheMenuDoes) {
  open();
  const QSignalSpy menu{&control<QAction>("Beigtdarbu1"), &QAction::triggered};
  QEventLoop program;
  QTimer::singleShot(0, [this] { click("spBeigtDarbu"); });
  QTimer::singleShot(5000, [&] { program.exit(1); });
  EXPECT_EQ(program.exec(), 0);
  EXPECT_EQ(menu.count(), 1);
}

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

TEST_F(MainWindow, ThePlanIsRecalculatedFromTheServiceMenu) {
  open();
  click("Darbuplnaprrins1");
  ASSERT_TRUE(DarbuPlansPrepare && DarbuPlansPrepare->isVisible());
  use(*DarbuPlansPrepare);
  click("btAtskVeidot");
  EXPECT_THAT(stored("SELECT DISTINCT TIME_UPDATE FROM O_ZQ_DARBUPLANS"),
              ElementsAre("18.03.2026 9:00:00"));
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
