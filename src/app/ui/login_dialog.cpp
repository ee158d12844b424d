#include "app/ui/login_dialog.h"

#include "app/login.h"
#include "common/rights.h"
#include "platform/base/error.h"
#include "platform/seat/settings.h"
#include "platform/ui/layout.h"

namespace {
constexpr auto kLastLogin = "Password";
}

TEnterPasword::TEnterPasword(QWidget* owner) : Form(owner, "Paroles ievads", Kind::Dialog) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  ForceUpperCase(shLietotajs);
  Password->setEchoMode(QLineEdit::Password);
  Password->setStyleSheet("lineedit-password-character: 42");  // "*"
  StatusBar1->setSizeGripEnabled(false);
  setLayout(Column{
      Fields{{"Datu bāze", cmbDatuBaze}},
      Row{Column{"Lietotāja vārds", shLietotajs}, Column{"Parole", Password}},
      Row{Stretch{}, btOK, btAtlikt, Stretch{}},
      StatusBar1,
  });
  btOK->setDefault(true);
  onClick(btOK, &TEnterPasword::btOKClick);
  onClick(btAtlikt, &Form::reject);

  for (const auto& [name, path] : LoadDatabaseList()) {
    cmbDatuBaze->addItem(name);
    DatabasePaths << path;
  }
  const Settings last{kLastLogin};
  const int index = last.integer("LastDBIndex").value_or(0);
  if (index >= 0 && index < cmbDatuBaze->count()) cmbDatuBaze->setCurrentIndex(index);
  const QString user = last.text("LastUser");
  shLietotajs->setText(user.isEmpty() ? kAdministrator : user);
}

void TEnterPasword::FormShow() {
  LoggedIn = false;
  Password->setFocus();
  resize(sizeHint().expandedTo({340, 0}));
  if (const QWidget* splash = parentWidget()) {
    move(splash->geometry().center().x() - width() / 2, splash->geometry().bottom() + 1);
  }
}

void TEnterPasword::FormClose() {
  Password->clear();
  Settings{kLastLogin}.setInteger("LastDBIndex", cmbDatuBaze->currentIndex());
}

void TEnterPasword::btOKClick() {
  showStatus({});
  const QString user = shLietotajs->text();
  try {
    if (databaseName().isEmpty()) throw Refusal{"Nav izvēlēts datu bāzes vārds !!!", "cmbDatuBaze"};
    LogIn(DatabasePaths[cmbDatuBaze->currentIndex()], user, Password->text());
  } catch (const Refusal& refusal) {
    showStatus(MessageOf(refusal));
    Focus(findChild<QWidget*>(refusal.control()));
    return;
  }
  Settings{kLastLogin}.setText("LastUser", user);
  LogonIsn = WriteLogon(user);
  verifiedUser_ = user;
  LoggedIn = true;
  accept();
}

void TEnterPasword::showStatus(const QString& text) {
  StatusBar1->showMessage(QString{text}.replace('\n', ' '));
  StatusBar1->setToolTip(text);  // the server's words seldom fit the bar
}
