#pragma once

#include <QHash>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/encoding.h"
#include "platform/db/account.h"
#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/db/record.h"

namespace firebird {
class Attachment;
}

/// A connection to a Firebird database, in SQL dialect 1. Every failure is a DatabaseError.
///
/// Nothing is ever left pending: a write outside a UnitOfWork commits by itself, and reads outside
/// one share a read-only transaction that holds nobody up. Inside a unit, everything runs in the
/// unit's transaction and each statement text is prepared once, however often it runs.
///
/// When the server is gone, the statement fails with Cause::ConnectionLost, and the connection
/// attaches again before the next statement or unit of work. A statement that had not reached the
/// server yet, or a read, is simply run again on the new attachment; a write that may have been
/// done is reported and never repeated.
///
/// A statement sorts a text in Latvian order, Č after C and not after Z, with "COLLATE LV" after
/// it in the ORDER BY. That is the default order of our UTF8 databases, where Ā is an A with a
/// mark; a code page 1257 database sorts by its own Latvian collation instead, where Ā is a letter
/// of its own after A.
class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  /// Opens the database in its own character set: UTF8, or else code page 1257.
  void open(const QString& path, const Account& account);
  /// Makes a new, empty database and opens it. Fails when the file exists.
  void create(const QString& path, const Account& account, Encoding encoding = Encoding::Utf8);
  void close();
  /// Deletes the open database and closes; no other connection may have it open.
  void drop();

  bool isOpen() const { return attachment_ != nullptr; }
  const QString& path() const { return path_; }
  Encoding encoding() const { return encoding_; }

  /// Runs a statement and returns how many rows it changed.
  int execute(const QString& sql, const Params& params = {});
  Query query(const QString& sql, const Params& params = {});
  std::vector<Record> rows(const QString& sql, const Params& params = {});
  /// The first row, or an empty record.
  Record row(const QString& sql, const Params& params = {});
  /// The first column of the first row, or NULL.
  Value value(const QString& sql, const Params& params = {});

  /// Inserts a row and returns the key that the database gave to it.
  Key insert(const QString& table, const Params& columns);
  /// Writes the columns of one row; false when the row is gone.
  bool update(const QString& table, Key key, const Params& columns);
  /// Deletes one row; false when it was gone already.
  bool remove(const QString& table, Key key);

  bool inUnitOfWork() const { return !units_.empty(); }
  /// Runs the step once the present unit of work is committed, and never if it is rolled back.
  /// Outside a unit it runs at once.
  void afterCommit(std::function<void()> step);

  /// Sees each statement of every connection just before it runs, and may throw in its place.
  static inline std::function<void(const QString& sql)> observer;

 private:
  friend class UnitOfWork;
  using StatementPtr = std::shared_ptr<firebird::Statement>;
  using TransactionPtr = std::shared_ptr<firebird::Transaction>;
  using Steps = std::vector<std::function<void()>>;

  struct Run {
    StatementPtr statement;
    TransactionPtr transaction;
  };

  Run run(const QString& sql, const Params& params);
  Run runInUnit(const QString& sql, const Params& params);
  /// Sets `sent` once a write has gone to the server.
  Run runAlone(const QString& sql, const Params& params, bool& sent);
  /// Runs the step, and notes when it finds the server gone.
  template <class Step>
  auto watching(const Step& step) -> decltype(step());
  /// Attaches again, if the server was lost; false when it was not.
  bool reattach();
  const std::shared_ptr<firebird::Attachment>& attachment() const;
  TransactionPtr readingTransaction();

  void beginUnit();
  /// Returns the steps that are now due.
  Steps commitUnit();
  void rollBackUnit() noexcept;
  void endUnits() noexcept;
  QByteArray savepoint() const;

  QString path_;
  Account account_;
  Encoding encoding_ = Encoding::Utf8;
  std::shared_ptr<firebird::Attachment> attachment_;
  /// The server was found gone since the last attachment.
  bool lost_ = false;

  TransactionPtr reading_;
  int readsLeft_ = 0;

  TransactionPtr writing_;
  QHash<QString, StatementPtr> prepared_;
  /// For each open unit, from the outermost, the steps that wait for its commit.
  std::vector<Steps> units_;
};
