#include "platform/seat/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/base/error.h"
#include "platform/base/numbers.h"

namespace {

constexpr auto kMaker = "KORVALD";
constexpr auto kProduct = "Tolmexa-A";
constexpr auto kServerAccount = "Kalvetra-Server";

void Store(QSettings& store) {
  store.sync();
  if (!store.isWritable() || store.status() != QSettings::NoError) {
    throw Error{"Iestādījumus neizdevās saglabāt: " + store.fileName()};
  }
}

/// On Windows the user's own branch of the registry is private already.
void MakePrivate([[maybe_unused]] const QSettings& store) {
#ifndef Q_OS_WIN
  QFile file{store.fileName()};
  QFileInfo{file}.dir().mkpath(".");
  if (!file.open(QFile::Append) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    throw Error{file.fileName() + ": " + file.errorString()};
  }
#endif
}

}  // namespace

Settings::Settings(const QString& subkey) : store_(kMaker, kProduct) {
  store_.setFallbacksEnabled(false);
  store_.beginGroup(subkey);
}

QString Settings::text(const QString& name) const { return store_.value(name).toString(); }

std::optional<int> Settings::integer(const QString& name) const { return ParseInteger(text(name)); }

std::optional<double> Settings::number(const QString& name) const {
  return ParseNumber(text(name));
}

std::optional<bool> Settings::flag(const QString& name) const {
  if (const auto stored = integer(name)) return *stored != 0;
  return std::nullopt;
}

std::optional<Moment> Settings::moment(const QString& name) const {
  return ParseMoment(text(name));
}

void Settings::save() { Store(store_); }

Account LoadServerAccount() {
  const QSettings store{kMaker, kServerAccount};
  return {store.value("User", Account{}.user).toString(), store.value("Password").toString()};
}

void SaveServerAccount(const Account& account) {
  QSettings store{kMaker, kServerAccount};
  MakePrivate(store);
  store.setValue("User", account.user);
  store.setValue("Password", account.password);
  Store(store);
}
