#include "platform/db/query.h"

#include "platform/db/statement.h"

Query::Query(std::shared_ptr<firebird::Statement> statement,
             std::shared_ptr<firebird::Transaction> transaction)
    : transaction_(std::move(transaction)), statement_(std::move(statement)) {}

Query::~Query() {
  if (statement_) statement_->closeCursor();
}

const FieldList& Query::fields() const { return *statement_->fields(); }

bool Query::next() { return statement_->fetch(); }

bool Query::isNull(size_t column) const { return statement_->row().isNull(column); }

Value Query::at(size_t column) const { return statement_->row().read(column, *transaction_); }

Record Query::record() const {
  std::vector<Value> values;
  values.reserve(fields().size());
  for (size_t column = 0; column < fields().size(); ++column) values.push_back(at(column));
  return {statement_->fields(), std::move(values)};
}
