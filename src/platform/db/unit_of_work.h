#pragma once

#include "platform/db/connection.h"

/// Makes a command all or nothing. While the unit lives, everything that runs on its connection
/// belongs to it; leaving its scope without commit(), by a return or an exception, undoes it all.
///
/// Units nest. An inner commit waits for the outermost one; an inner rollback undoes only the inner
/// unit's own work. Never show a message or a dialog inside a unit: its rows stay locked meanwhile.
class UnitOfWork {
 public:
  explicit UnitOfWork(Connection& db) : db_(db) { db_.beginUnit(); }
  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;
  ~UnitOfWork() {
    if (!committed_) db_.rollBackUnit();
  }

  int execute(const QString& sql, const Params& params = {}) { return db_.execute(sql, params); }

  void commit() {
    Q_ASSERT(!committed_);
    const auto due = db_.commitUnit();
    committed_ = true;
    for (const auto& step : due) step();
  }

 private:
  Connection& db_;
  bool committed_ = false;
};
