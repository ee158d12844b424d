#include "app/ui/main_form.h"

#include <QApplication>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

#include "common/locked_days.h"
#include "common/main_form_dati.h"
#include "common/reserved_rows.h"
#include "common/rights.h"
#include "common/system_settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "reports/ui/dienas_atskaite_e_mail.h"

TMainForm::TMainForm(const QString& databaseName)
    : Form(nullptr, "Kalvetra - A ver. 0.95.45.20     Lietotājs : " + MainFormDati->UserName +
                        "     Datu bāze: " + databaseName) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  buildMenu();
  buildToolBar();
  setLayout(Flush(Column{ToolBar1}));
  layout()->setMenuBar(MainMenu1);
  setFixedSize(screen()->availableGeometry().width(), sizeHint().height());
  move(screen()->availableGeometry().topLeft());
  setMainWindow(this);
  MainFormDati->ApplicationTitle = windowTitle();

  wireCommands();
  ApplyUserRights();  // before anything that can fail, since the window opens all the same
  Guarded([this] { finishStartUp(); });
  Ensure(DienasAtskaiteE_Mail, this);  // hidden: its timer writes the daily report
}

void TMainForm::finishStartUp() {
  LoadSystemSettings(*MainFormDati);
  PievienoNav(Db(), "N_ZQ_STADIJA");
  LockOldDays();
}

void TMainForm::FormClose() { QApplication::exit(); }

void TMainForm::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  // The bar spans the screen frame and all; the frame is known only once the window is shown.
  const int frame = frameGeometry().width() - width();
  setFixedSize(screen()->availableGeometry().width() - frame, height());
  move(screen()->availableGeometry().topLeft());
}

void TMainForm::buildMenu() {
  QMenu* Dati = MainMenu1->addMenu("&Dati");
  QMenu* Klasifikatori1 = Dati->addMenu("&Saraksti");
  addEntry(Klasifikatori1, "Darbinieki1", "Darbinieki un komandas", "!?");
  addEntry(Klasifikatori1, "Darbimateriliproduktispecifikcijas1",
           "Darbi, materiāli, produkti, specifikācijas", "!@");
  addEntry(Klasifikatori1, "Klienti1", "Klienti", "!B");
  addEntry(Klasifikatori1, "ProjektuStadijas1", "Projekta stadijas", "!C");
  addEntry(Klasifikatori1, "Stacijas1", "Stacijas", "!D");
  addEntry(Dati, "Projekti1", "&Projekti", "!E")->setIcon(Icon("projects"));
  addEntry(Dati, "Produkti1", "Produkti", "!I");
  addEntry(Dati, "Laikaieraksti1", "Laika ieraksti", "!H");
  addEntry(Dati, "Darbiniekudarbaekrns1", "Darbinieku darba ekrāns", "!L");
  addEntry(Dati, "Darbukontrole1", "Darbu kontrole", "!N");
  addEntry(Dati, "Darbuplns1", "Darbu plāns", "!O");
  Dati->addSeparator();
  QAction* quit = addEntry(Dati, "Beigtdarbu1", "Beigt darbu");
  quit->setIcon(Icon("quit"));
  quit->setShortcut(Qt::CTRL | Qt::Key_Q);
  quit->setShortcutContext(Qt::ApplicationShortcut);

  QMenu* Atskaites1 = MainMenu1->addMenu("&Atskaites");
  addEntry(Atskaites1, "mStandartizetasAtskaites", "Standartizētās atskaites", "!S");
  addEntry(Atskaites1, "Darbiniekuproduktivittessaldzinana1",
           "Darbinieku produktivitātes salīdzināšana", "!T");
  addEntry(Atskaites1, "Dienasatskaiteuzemail1", "Dienas atskaite uz e-mail", "!U");

  QMenu* Serviss1 = MainMenu1->addMenu("&Serviss");
  addEntry(Serviss1, "Sistmasiestdana1", "S&istēmas iestatīšana", "!P");
  addEntry(Serviss1, "Saglabtoaiuplatumudzana1", "Saglabāto aiļu platumu dzēšana logos");
  addEntry(Serviss1, "Darbuplnaprrins1", "Darbu plāna pārrēķins", "!R");

  QMenu* Palgs1 = MainMenu1->addMenu("&Palīgs");
  addEntry(Palgs1, "Parsistmu1", "Par sistēmu");
}

void TMainForm::buildToolBar() {
  const auto addOpener = [this](const QString& name, const QString& caption, const QString& icon,
                                const QString& entryName, const QString& hint = {}) {
    addButton(name, caption, icon, entry(entryName), hint.isEmpty() ? caption : hint);
  };
  addOpener("btDarbinieki", "Darbinieki un komandas", "workers", "Darbinieki1");
  addOpener("btProjekti", "Projekti", "projects", "Projekti1");
  addOpener("btProdukti", "Produkti", "products", "Produkti1");
  addOpener("btDarbiniekuEkrans", "Darbinieku ekrāns", "terminal", "Darbiniekudarbaekrns1");
  addOpener("btDarbuKontrole", "Darbu kontrole", "control", "Darbukontrole1",
            "Darbu kontroles ekrāns");
  addOpener("btDarbuPlans", "Darbu plāns", "plan", "Darbuplns1");

  auto* Splitter2 = new QWidget;
  Splitter2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  ToolBar1->addWidget(Splitter2);

  addButton("spMimimizet", "Samazināt", "minimize", New<QAction>("Samazinat", this), {});
  addOpener("spBeigtDarbu", "Beigt darbu", "quit", "Beigtdarbu1", "Beigt darbu ar TOLMEXA - A");
}

QAction* TMainForm::addEntry(QMenu* menu, const QString& name, const QString& caption,
                             const QString& rightCode) {
  auto* action = New<QAction>(name, caption, this);
  menu->addAction(action);
  if (!rightCode.isEmpty()) restricted_.push_back({rightCode, action});
  return action;
}

QAction* TMainForm::entry(const QString& name) const {
  auto* action = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
  Q_ASSERT(action);
  return action;
}

void TMainForm::addButton(const QString& name, const QString& caption, const QString& icon,
                          QAction* action, const QString& hint) {
  auto* button = New<QToolButton>(name);
  button->setText(caption);
  button->setIcon(Icon(icon));
  button->setIconSize({24, 24});
  button->setToolTip(hint);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setMinimumWidth(100);
  ToolBar1->addWidget(button);
  connect(button, &QToolButton::clicked, action, &QAction::trigger);
  connect(action, &QAction::enabledChanged, button, &QToolButton::setEnabled);
}

void TMainForm::ApplyUserRights() {
  if (IsAdministrator()) return;  // every entry stays enabled, as it was built
  DisableRightsMenus();
  ForEachGrantedFlag(MainFormDati->UserRightsText,
                     [this](QStringView code) { EnableMenuForRight(code); });
}

void TMainForm::DisableRightsMenus() {
  for (const Restricted& entry : restricted_) entry.action->setEnabled(false);
}

void TMainForm::EnableMenuForRight(QStringView code) {
  const auto entry =
      std::ranges::find_if(restricted_, [&](const Restricted& row) { return row.code == code; });
  if (entry != restricted_.end()) entry->action->setEnabled(true);
}
