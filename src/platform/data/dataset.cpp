// Opening a dataset and moving in it. Editing is in dataset_editing.cpp.

#include "platform/data/dataset.h"

#include <QScopeGuard>
#include <algorithm>
#include <limits>

namespace {

constexpr size_t kRowsPerFetch = 256;
constexpr size_t kAllRows = std::numeric_limits<size_t>::max();

}  // namespace

Dataset::Dataset(Connection& db, QString table) : db_(db), table_(std::move(table)) {}

void Dataset::addCalculated(const QString& name, Formula formula) {
  Q_ASSERT(!isOpen());
  formulas_.emplace_back(name, std::move(formula));
}

void Dataset::open(const QString& sql, const Params& params) {
  sql_ = sql;
  params_ = params;
  replace([this] {
    query_.emplace(db_.query(sql_, params_));
    setFields(query_->fields());
    // A cursor does not outlive the unit of work that opened it.
    std::ranges::move(fetch(db_.inUnitOfWork() ? kAllRows : kRowsPerFetch),
                      std::back_inserter(rows_));
  });
}

void Dataset::openRow(Key key) {
  open("SELECT * FROM " + table_ + " WHERE ISN = :ISN", {{"ISN", key}});
}

void Dataset::load(const FieldList& fields, std::vector<std::vector<Value>> rows) {
  replace([&] {
    setFields(fields);
    for (auto& values : rows) rows_.push_back({makeRecord(std::move(values))});
  });
}

void Dataset::close() {
  replace([] {});
}

void Dataset::replace(const std::function<void()>& fill) {
  const auto clear = [this] {
    query_.reset();
    fields_.reset();
    blank_ = {};
    rows_.clear();
    position_ = -1;
  };
  cancel();
  emit aboutToReset();
  clear();
  std::exception_ptr failure;
  try {
    fill();
    if (!rows_.empty()) position_ = 0;
  } catch (const std::exception&) {
    failure = std::current_exception();
    clear();
  }
  emit reset();
  emit currentChanged();
  if (failure) std::rethrow_exception(failure);
}

void Dataset::setFields(FieldList fields) {
  for (const auto& [name, formula] : formulas_) fields.push_back({.name = name});
  fields_ = std::make_shared<const FieldList>(std::move(fields));
  blank_ = {fields_, std::vector<Value>(fields_->size())};
}

void Dataset::fetchMore() { addRows(fetch(kRowsPerFetch)); }

void Dataset::fetchAll() { addRows(fetch(kAllRows)); }

std::vector<Dataset::Row> Dataset::fetch(size_t most) {
  std::vector<Row> rows;
  if (!query_) return rows;
  auto finish = qScopeGuard([this] { query_.reset(); });  // at the last row, or on a failure
  const size_t selected = query_->fields().size();
  const bool canReadLater = has("ISN");
  while (rows.size() < most) {
    if (!query_->next()) return rows;
    std::vector<Value> values(fields_->size());
    std::set<size_t> unread;
    for (size_t column = 0; column < selected; ++column) {
      if (query_->isNull(column)) continue;
      if (canReadLater && (*fields_)[column].isBlob && isOwn(column)) {
        unread.insert(column);
      } else {
        values[column] = query_->at(column);
      }
    }
    rows.push_back({makeRecord(std::move(values)), std::move(unread)});
  }
  finish.dismiss();
  return rows;
}

void Dataset::addRows(std::vector<Row> rows) {
  if (rows.empty()) return;
  emit aboutToAddRows(static_cast<int>(rows.size()));
  std::ranges::move(rows, std::back_inserter(rows_));
  emit rowsAdded();
}

Record Dataset::makeRecord(std::vector<Value> values) const {
  values.resize(fields_->size());
  Record record{fields_, std::move(values)};
  calculate(record);
  return record;
}

void Dataset::calculate(Record& record) const {
  size_t column = fields_->size() - formulas_.size();
  for (const auto& [name, formula] : formulas_) record.setAt(column++, formula(record));
}

bool Dataset::isOwn(size_t column) const {
  return !table_.isEmpty() && (*fields_)[column].table == table_;
}

void Dataset::moveTo(int index) {
  while (index >= rowCount() && canFetchMore()) fetchMore();
  if (isEmpty()) return;
  index = std::clamp(index, 0, rowCount() - 1);
  if (index == position_ && state_ != State::Insert) return;
  cancel();
  position_ = index;
  emit currentChanged();
}

bool Dataset::locateIf(const std::function<bool(const Record&)>& matches, int from) {
  for (int index = from;; ++index) {
    while (index >= rowCount() && canFetchMore()) fetchMore();
    if (index >= rowCount()) return false;
    if (matches(row(index))) {
      moveTo(index);
      return true;
    }
  }
}

bool Dataset::locate(Key key) {
  if (!isOpen()) return false;
  const size_t column = fields_->indexOf("ISN");
  return locateIf([&](const Record& record) { return record.at(column).toInt() == key; });
}

Value Dataset::oldValue(QAnyStringView name) const {
  return isOpen() ? stored(fields_->indexOf(name)) : Value{};
}

Value Dataset::stored(size_t column) const {
  if (position_ < 0 || state_ == State::Insert) return {};
  Row& current = rows_[static_cast<size_t>(position_)];
  if (current.unread.contains(column)) {
    // By key, not by the blob's id: the id dies when another seat changes the row.
    current.record.setAt(column, db_.value("SELECT " + (*fields_)[column].name + " FROM " + table_ +
                                               " WHERE ISN = :ISN",
                                           {{"ISN", current.record.key()}}));
    current.unread.erase(column);
  }
  return current.record.at(column);
}
