#pragma once

#include <algorithm>

#include "common/main_form_dati.h"
#include "support/seat_test.h"

enum class Shop {
  /// As kalvetra-setup makes it: the settings and the reserved rows.
  Empty,
  /// The sample shop of db/, with kTestMorning as its today.
  Sample,
  /// As Empty, in code page 1257.
  Win1257,
  /// The sample shop in a database that the inventory product made: code page 1257, columns of
  /// that product's own in every table, some texts wider, and no foreign keys.
  Foreign,
};

/// Copies a database, and the second one beside it, into the folder. Returns its path.
QString CopyShop(Shop shop, const QString& folder);

/// A text for each row that the statement gives, its values joined by "|" and NULL shown as "NULL".
QStringList RowTexts(Connection& db, const QString& sql, const Params& params = {});

/// The text of the failures that a test makes.
inline constexpr auto kInjectedFailure = "injected failure";
/// The n-th statement from now fails, once, with kInjectedFailure as the server's words; the
/// first is 1.
void FailStatementNumber(int n, DatabaseError::Cause cause = DatabaseError::Cause::Other);

/// A seat with a database of its own, on which ADMIN is logged in. Exports go to the test's folder.
class ShopTest : public SeatTest {
 protected:
  explicit ShopTest(Shop shop = Shop::Empty);
  ~ShopTest() override;

  /// Makes a user with this rights text the logged-in one.
  static void logInAs(const QString& user, const QString& rights);
  /// A connection of its own to the same database.
  Connection& otherSeat();

  static Key insert(const QString& table, const Params& columns) {
    return Db().insert(table, columns);
  }
  /// Inserts the columns, and each of the usual ones that they lack.
  static Key insert(const QString& table, Params columns, const Params& usual) {
    for (const Param& column : usual) {
      if (std::ranges::find(columns, column.name, &Param::name) == columns.end())
        columns.push_back(column);
    }
    return Db().insert(table, columns);
  }
  /// Locks the day in O_DIENAS, as the inventory product does when it closes the day.
  static void lockDay(const QString& day) {
    insert("O_DIENAS", {{"DATUMS", At(day)}, {"FLAG", "T"}});
  }
  /// What is committed: a text for each row, its values joined by "|" and NULL shown as "NULL".
  QStringList stored(const QString& sql, const Params& params = {});
  /// Every row of these tables, to compare before and after.
  QStringList contentsOf(const QStringList& tables);
  /// The change log as "J|N_AGENTS|11": action, table and key.
  QStringList changeLog() {
    return stored("SELECT TAUSTINS, BAZE, ISN_BAZE FROM O_OPERACIJAS ORDER BY ISN");
  }

  /// The statements that the step runs.
  static QStringList statementsOf(const std::function<void()>& step);
  /// From now on, statements with this text in them fail with kInjectedFailure.
  static void failStatements(const QString& part);
  /// The n-th statement from now fails, once; the first is 1.
  static void failStatementNumber(int n) { FailStatementNumber(n); }
  static void stopFailing() { Connection::observer = nullptr; }

  static constexpr auto kInjectedFailure = ::kInjectedFailure;

 private:
  TMainFormDati data_;
  Connection otherSeat_;
};
