#pragma once

#include <iterator>
#include <memory>

#include "platform/db/record.h"

namespace firebird {
class Statement;
class Transaction;
}  // namespace firebird

/// The rows of a running statement, fetched one at a time:
///
///     for (const Record& worker : db.query("SELECT ISN, GNOS FROM N_AGENTS")) ...
///
/// A query begun inside a UnitOfWork ends with it.
class Query {
 public:
  Query(std::shared_ptr<firebird::Statement> statement,
        std::shared_ptr<firebird::Transaction> transaction);
  Query(Query&&) = default;
  Query& operator=(Query&&) = delete;
  ~Query();

  const FieldList& fields() const;

  /// Moves to the next row; false after the last.
  bool next();
  bool isNull(size_t column) const;
  /// One column of the current row. A blob is read only now.
  Value at(size_t column) const;
  Record record() const;

  class Iterator {
   public:
    explicit Iterator(Query& query) : query_(&query) { ++*this; }
    Record operator*() const { return query_->record(); }
    Iterator& operator++() {
      if (!query_->next()) query_ = nullptr;
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return query_ == nullptr; }
    bool operator!=(std::default_sentinel_t) const { return query_ != nullptr; }

   private:
    Query* query_;
  };
  Iterator begin() { return Iterator{*this}; }
  static std::default_sentinel_t end() { return {}; }

 private:
  std::shared_ptr<firebird::Transaction> transaction_;
  std::shared_ptr<firebird::Statement> statement_;
};
