#include "support/shop_test.h"

#include <QDir>
#include <QFile>
#include <QScopedValueRollback>

#include "common/rights.h"
#include "common/scramble.h"
#include "support/folders.h"

namespace {

QString Copy(const QString& from, const QString& to) {
  QFileInfo{to}.dir().mkpath(".");
  EXPECT_TRUE(QFile::copy(from, to)) << from;
  return to;
}

}  // namespace

QString CopyShop(Shop shop, const QString& folder) {
  const QString from =
      InBuildFolder("templates/" + QStringList{"DB/empty.gdb", "DB/sample.gdb", "DB/win1257.gdb",
                                               "inventory/DB/sample.gdb"}[static_cast<int>(shop)]);
  const QString path = Copy(from, folder + "/DB/PRECES.GDB");
  Copy(DefaultPrecesFreePath(from), DefaultPrecesFreePath(path));
  return path;
}

ShopTest::ShopTest(Shop shop) {
  data_.open(CopyShop(shop, inFolder("shop")));
  data_.ReportFolder = inFolder({});
  data_.MandatoryFieldColor = QColor{0xC0, 0xDC, 0xC0};
  LoadUserRights(kAdministrator);
}

ShopTest::~ShopTest() { stopFailing(); }

void ShopTest::logInAs(const QString& user, const QString& rights) {
  Db().execute(
      "UPDATE OR INSERT INTO O_USERS (GNOS, IESPEJAS) VALUES (:GNOS, :RIGHTS) MATCHING (GNOS)",
      {{"GNOS", ScrambleText(user)}, {"RIGHTS", rights}});
  LoadUserRights(user);
}

Connection& ShopTest::otherSeat() {
  const QScopedValueRollback unobserved{Connection::observer, {}};
  if (!otherSeat_.isOpen()) otherSeat_.open(inFolder("shop/DB/PRECES.GDB"), {});
  return otherSeat_;
}

QStringList RowTexts(Connection& db, const QString& sql, const Params& params) {
  QStringList rows;
  for (const Record& row : db.query(sql, params)) {
    QStringList texts;
    for (const Value& value : row.values()) texts << (value.isNull() ? "NULL" : value.toText());
    rows << texts.join('|');
  }
  return rows;
}

QStringList ShopTest::stored(const QString& sql, const Params& params) {
  const QScopedValueRollback unobserved{Connection::observer, {}};
  return RowTexts(otherSeat(), sql, params);
}

QStringList ShopTest::contentsOf(const QStringList& tables) {
  QStringList rows;
  for (const QString& table : tables)
    rows << table << stored("SELECT * FROM " + table + " ORDER BY ISN");
  return rows;
}

QStringList ShopTest::statementsOf(const std::function<void()>& step) {
  QStringList statements;
  const QScopedValueRollback<decltype(Connection::observer)> counting{
      Connection::observer, [&](const QString& sql) { statements << sql; }};
  step();
  return statements;
}

void ShopTest::failStatements(const QString& part) {
  Connection::observer = [part](const QString& sql) {
    if (sql.contains(part)) throw DatabaseError{kInjectedFailure};
  };
}

void FailStatementNumber(int n, DatabaseError::Cause cause) {
  Connection::observer = [n, cause](const QString&) mutable {
    if (--n == 0) throw DatabaseError{kInjectedFailure, cause};
  };
}
