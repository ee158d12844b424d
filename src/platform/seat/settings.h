#pragma once

#include <QSettings>
#include <QStringList>
#include <optional>

#include "platform/base/moment.h"
#include "platform/db/account.h"

/// One subkey of the seat's settings: on Windows under HKEY_CURRENT_USER
/// "Software\KORVALD\Tolmexa-A", elsewhere a group of the file "KORVALD/Tolmexa-A.conf" in the
/// user's configuration folder. A value that is missing or unreadable gives no result.
class Settings {
 public:
  explicit Settings(const QString& subkey);

  QStringList names() const { return store_.childKeys(); }
  bool exists() const { return !names().isEmpty(); }

  QString text(const QString& name) const;
  std::optional<int> integer(const QString& name) const;
  std::optional<double> number(const QString& name) const;
  std::optional<bool> flag(const QString& name) const;
  std::optional<Moment> moment(const QString& name) const;

  void setText(const QString& name, const QString& text) { store_.setValue(name, text); }
  void setInteger(const QString& name, int integer) { store_.setValue(name, integer); }
  void setFlag(const QString& name, bool flag) { setInteger(name, flag ? 1 : 0); }
  void setMoment(const QString& name, Moment moment) { setText(name, MomentText(moment)); }
  void remove(const QString& name) { store_.remove(name); }

  /// Changes are stored without it too; this stores them now and throws when that fails.
  void save();

 private:
  QSettings store_;
};

/// The server account is kept apart from the other settings, where only its owner can read it.
Account LoadServerAccount();
void SaveServerAccount(const Account& account);
