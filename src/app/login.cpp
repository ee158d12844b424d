#include "app/login.h"

#include <QCollator>
#include <algorithm>

#include "common/lookup.h"
#include "common/main_form_dati.h"
#include "common/reserved_rows.h"
#include "common/rights.h"
#include "common/scramble.h"
#include "platform/base/color.h"
#include "platform/seat/clock.h"
#include "platform/seat/files.h"
#include "platform/seat/machine.h"
#include "platform/seat/settings.h"

namespace {

constexpr int kLightGreen = 0xC0DCC0;

Record FindUser(const QString& userName) {
  if (!CanScramble(userName)) return {};
  return Db().row(
      "SELECT PASWORD, NODALAS, OBLIGLAUKU_COLOR, REPORT_OUT FROM O_USERS "
      "WHERE GNOS = CAST(:GNOS AS VARCHAR(255))",
      {{"GNOS", ScrambleText(userName).left(255)}});
}

/// The administrator of a new database is made at its first login, without a password. Once the
/// database has any user, an administrator is added like any other user: otherwise anyone could
/// make one, with every right, wherever none was made or it was removed on purpose.
Record FindOrCreateUser(const QString& userName) {
  Record user = FindUser(userName);
  if (user || userName != kAdministrator) return user;
  Db().execute(
      "INSERT INTO O_USERS (GNOS, ISAGENTS) "
      "SELECT CAST(:GNOS AS VARCHAR(255)), CAST(:ISAGENTS AS INTEGER) FROM RDB$DATABASE "
      "WHERE NOT EXISTS (SELECT 1 FROM O_USERS)",
      {{"GNOS", ScrambleText(userName)}, {"ISAGENTS", kReservedRow}});
  return FindUser(userName);
}

void LoadUserSettings(const QString& userName, const Record& user) {
  QString stations = userName == kAdministrator ? QString{} : user["NODALAS"].toText();
  if (stations.size() > 1 && !stations.back().isDigit()) stations.chop(1);
  const int color = user["OBLIGLAUKU_COLOR"].toInt();
  const QString folder = user["REPORT_OUT"].toText();

  MainFormDati->UserStations = stations;
  MainFormDati->MandatoryFieldColor = FromStoredColor(color != 0 ? color : kLightGreen);
  MainFormDati->ReportFolder = folder;
  if (folder.isEmpty()) {
    try {
      MainFormDati->ReportFolder = TemporaryFolder();
    } catch (const Error&) {  // left empty: each file that would go there then says why
    }
  }
}

}  // namespace

std::vector<DatabaseEntry> LoadDatabaseList() {
  Settings stored{"Bazes"};
  if (!stored.exists()) {
    stored.setText("GALVENĀ DATU BĀZE", R"(C:\Program Files\KORVALD\TOLMEXA\DB\PRECES.GDB)");
  }
  QStringList names = stored.names();
  std::ranges::sort(names, QCollator{QLocale{QLocale::Latvian}});
  std::vector<DatabaseEntry> entries;
  for (const QString& name : names) entries.push_back({name, stored.text(name)});
  return entries;
}

void LogIn(const QString& databasePath, const QString& userName, const QString& password) {
  if (userName.isEmpty()) throw Refusal{"Ievadiet korektu lietotāja vārdu !!!", "shLietotajs"};
  try {
    MainFormDati->open(databasePath);
  } catch (const Error& error) {
    throw Refusal{MessageOf(error), "cmbDatuBaze"};
  }

  Record user;
  try {
    user = FindOrCreateUser(userName);
  } catch (const Error& error) {
    throw Refusal{"Nevaru atvērt lietotāju tabulu !!!" + MessageOf(error), "cmbDatuBaze"};
  }
  if (!user) throw Refusal{"Šāds lietotājs nav reģistrēts sistēmā !!!", "shLietotajs"};
  if (password != UnscrambleText(user["PASWORD"].toText())) {
    throw Refusal{"Nav ievadīta pareiza parole !!!", "Password"};
  }
  LoadUserSettings(userName, user);
}

Key WriteLogon(const QString& userName) {
  const QString padding(20, '1');
  const QString seat = padding + GetLocalIPAddress() + '|' + SystemUserName() + padding;
  try {
    return Db().insert("O_LOGON", {{"IEVKODS", ScrambleText2(userName.left(8))},
                                   {"START_TIME", Now()},
                                   {"KOMENT", ScrambleText2(seat)}});
  } catch (const DatabaseError&) {
    return 0;
  }
}

void WriteLogoff(Key logon, const QString& outcome) {
  if (logon == 0 || !Db().isOpen()) return;
  const int width = ColumnWidth("O_LOGON", "LOGOFF");
  Db().update("O_LOGON", logon,
              {{"END_TIME", Now()}, {"LOGOFF", width > 0 ? outcome.left(width) : outcome}});
}
