#pragma once

#include <QStatusBar>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

/// The login dialog. Each press of OK is one attempt; a refused one leaves the dialog open.
class TEnterPasword : public Form {
 public:
  explicit TEnterPasword(QWidget* owner);

  bool LoggedIn = false;
  /// This run's row of O_LOGON; 0 when none was written.
  Key LogonIsn = 0;

  /// The name whose password was checked.
  const QString& verifiedUser() const { return verifiedUser_; }
  QString databaseName() const { return cmbDatuBaze->currentText(); }

 private:
  void FormShow() override;
  void FormClose() override;
  void btOKClick();
  void showStatus(const QString& text);

  QStringList DatabasePaths;
  QString verifiedUser_;

  QComboBox* cmbDatuBaze = New<QComboBox>("cmbDatuBaze");
  QLineEdit* shLietotajs = New<QLineEdit>("shLietotajs");
  QLineEdit* Password = New<QLineEdit>("Password");
  QPushButton* btOK = NewButton("btOK", "OK", "ok");
  QPushButton* btAtlikt = NewButton("btAtlikt", "&Atlikt", "close");
  QStatusBar* StatusBar1 = New<QStatusBar>("StatusBar1");
};

inline QPointer<TEnterPasword> EnterPasword;
