#include "platform/db/connection.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/db/statement.h"

using firebird::Attachment;
using firebird::Statement;
using firebird::Transaction;

namespace {

/// The server keeps the temporary blobs of a transaction until it ends, so the reading one is
/// replaced now and then.
constexpr int kReadsPerTransaction = 200;

/// The pattern with each column's name in place of "%1", joined by commas.
QString ListOf(const Params& columns, const QString& pattern) {
  QStringList items;
  for (const Param& column : columns) items << pattern.arg(column.name);
  return items.join(", ");
}

/// The statement with its Latvian orders in the collation of the database's character set.
QString InLatvianOrder(const QString& sql, Encoding encoding) {
  if (!sql.contains(QLatin1String{"COLLATE LV"})) return sql;
  static const QRegularExpression kMark{R"(\s+COLLATE LV\b)"};
  return QString{sql}.replace(kMark, encoding == Encoding::Utf8 ? "" : " COLLATE WIN1257_LV");
}

}  // namespace

template <class Step>
auto Connection::watching(const Step& step) -> decltype(step()) {
  try {
    return step();
  } catch (const DatabaseError& error) {
    if (error.cause() == DatabaseError::Cause::ConnectionLost) lost_ = true;
    throw;
  }
}

void Connection::open(const QString& path, const Account& account) {
  close();
  path_ = path;
  account_ = account;
  const auto attach = [&](Encoding encoding) {
    return std::make_shared<Attachment>(path, account, encoding, Attachment::Mode::Open);
  };
  try {
    attachment_ = attach(Encoding::Utf8);
    const Value name = value("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE");
    encoding_ = name == "UTF8" ? Encoding::Utf8 : Encoding::Win1257;
    if (encoding_ != Encoding::Utf8) {
      reading_.reset();
      attachment_ = attach(encoding_);
    }
  } catch (const DatabaseError&) {
    close();
    throw;
  }
}

void Connection::create(const QString& path, const Account& account, Encoding encoding) {
  close();
  attachment_ = std::make_shared<Attachment>(path, account, encoding, Attachment::Mode::Create);
  path_ = path;
  account_ = account;
  encoding_ = encoding;
}

void Connection::close() {
  Q_ASSERT(!inUnitOfWork());
  reading_.reset();
  attachment_.reset();
  path_.clear();
  encoding_ = Encoding::Utf8;
  lost_ = false;
}

void Connection::drop() {
  Q_ASSERT(!inUnitOfWork());
  reading_.reset();
  attachment_->drop();
  close();
}

int Connection::execute(const QString& sql, const Params& params) {
  const StatementPtr statement = run(sql, params).statement;
  statement->closeCursor();
  return statement->changedRows();
}

Query Connection::query(const QString& sql, const Params& params) {
  auto [statement, transaction] = run(sql, params);
  return {std::move(statement), std::move(transaction)};
}

std::vector<Record> Connection::rows(const QString& sql, const Params& params) {
  std::vector<Record> records;
  for (Record record : query(sql, params)) records.push_back(std::move(record));
  return records;
}

Record Connection::row(const QString& sql, const Params& params) {
  Query result = query(sql, params);
  return result.next() ? result.record() : Record{};
}

Value Connection::value(const QString& sql, const Params& params) { return row(sql, params).at(0); }

Key Connection::insert(const QString& table, const Params& columns) {
  const QString values =
      columns.empty() ? "DEFAULT VALUES"
                      : "(" + ListOf(columns, "%1") + ") VALUES (" + ListOf(columns, ":%1") + ")";
  return value("INSERT INTO " + table + " " + values + " RETURNING ISN", columns).toInt();
}

bool Connection::update(const QString& table, Key key, const Params& columns) {
  Params params = columns;
  params.push_back({"OLD_ISN", key});
  // With nothing to write, the statement still tells whether the row is there.
  const QString changes = columns.empty() ? "ISN = ISN" : ListOf(columns, "%1 = :%1");
  return execute("UPDATE " + table + " SET " + changes + " WHERE ISN = :OLD_ISN", params) > 0;
}

bool Connection::remove(const QString& table, Key key) {
  return execute("DELETE FROM " + table + " WHERE ISN = :ISN", {{"ISN", key}}) > 0;
}

void Connection::afterCommit(std::function<void()> step) {
  if (inUnitOfWork()) {
    units_.back().push_back(std::move(step));
  } else {
    step();
  }
}

Connection::Run Connection::run(const QString& written, const Params& params) {
  if (observer) observer(written);
  const QString sql = InLatvianOrder(written, encoding_);
  if (inUnitOfWork()) return watching([&] { return runInUnit(sql, params); });
  reattach();
  bool sent = false;
  try {
    return watching([&] { return runAlone(sql, params, sent); });
  } catch (const DatabaseError&) {
    // A write that reached the server may have been done: it is reported, never repeated.
    if (!lost_ || sent) throw;
  }
  reattach();
  return watching([&] { return runAlone(sql, params, sent); });
}

Connection::Run Connection::runInUnit(const QString& sql, const Params& params) {
  StatementPtr& statement = prepared_[sql];
  const bool heldByQuery = statement.use_count() > 1;
  if (!statement || heldByQuery) statement = std::make_shared<Statement>(*writing_, sql);
  statement->execute(*writing_, params);
  return {statement, writing_};
}

Connection::Run Connection::runAlone(const QString& sql, const Params& params, bool& sent) {
  const TransactionPtr reading = readingTransaction();
  const auto statement = std::make_shared<Statement>(*reading, sql);
  if (statement->isSelect()) {
    statement->execute(*reading, params);  // a read-only transaction: safe to repeat
  } else {
    Transaction own{attachment(), Transaction::Access::Write};
    sent = true;
    statement->execute(own, params);
    own.commit();
  }
  return {statement, reading};
}

bool Connection::reattach() {
  if (!lost_) return false;
  Q_ASSERT(!inUnitOfWork());
  reading_.reset();
  attachment_ = std::make_shared<Attachment>(path_, account_, encoding_, Attachment::Mode::Open);
  lost_ = false;
  return true;
}

const std::shared_ptr<Attachment>& Connection::attachment() const {
  if (!attachment_) throw DatabaseError{"Datu bāze nav atvērta !!!"};
  return attachment_;
}

Connection::TransactionPtr Connection::readingTransaction() {
  if (!reading_ || --readsLeft_ == 0) {
    reading_.reset();
    reading_ = std::make_shared<Transaction>(attachment(), Transaction::Access::Read);
    readsLeft_ = kReadsPerTransaction;
  }
  return reading_;
}

void Connection::beginUnit() {
  if (inUnitOfWork()) {
    watching([&] {
      writing_->executeImmediate("SAVEPOINT UNIT" + QByteArray::number(units_.size() + 1));
    });
  } else {
    const auto begin = [&] {
      writing_ = std::make_shared<Transaction>(attachment(), Transaction::Access::Write);
    };
    reattach();
    try {
      watching(begin);
    } catch (const DatabaseError&) {
      if (!lost_) throw;
      reattach();  // nothing of the unit has been done yet
      watching(begin);
    }
  }
  units_.emplace_back();
}

Connection::Steps Connection::commitUnit() {
  if (units_.size() == 1) {
    watching([&] { writing_->commit(); });
    Steps due = std::move(units_.back());
    endUnits();
    return due;
  }
  watching([&] { writing_->executeImmediate("RELEASE SAVEPOINT " + savepoint()); });
  Steps waiting = std::move(units_.back());
  units_.pop_back();
  std::ranges::move(waiting, std::back_inserter(units_.back()));
  return {};
}

void Connection::rollBackUnit() noexcept {
  if (units_.size() == 1) {
    writing_->rollBack();
    endUnits();
    return;
  }
  try {
    writing_->executeImmediate("ROLLBACK TO SAVEPOINT " + savepoint());
  } catch (const DatabaseError&) {
    writing_->rollBack();  // the outer units must not commit what could not be undone
  }
  units_.pop_back();
}

void Connection::endUnits() noexcept {
  units_.clear();
  prepared_.clear();
  writing_.reset();
}

QByteArray Connection::savepoint() const { return "UNIT" + QByteArray::number(units_.size()); }
