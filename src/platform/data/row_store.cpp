#include "platform/data/row_store.h"

#include <bit>

void RowStore::reset(size_t columns) {
  columns_ = columns;
  rows_ = 0;
  blocks_ = {};
  pool_ = {};
  texts_ = {};
}

void RowStore::append(const std::vector<Value>& values) {
  resize(rows_ + 1);
  put(rows_ - 1, values);
}

void RowStore::resize(size_t rows) {
  rows_ = rows;
  blocks_.resize((rows + kBlockRows - 1) / kBlockRows);
}

bool RowStore::holds(size_t row) const {
  const Block& block = blocks_[row / kBlockRows];
  return !block.held.empty() && block.held[row % kBlockRows];
}

RowStore::Block& RowStore::blockOf(size_t row) {
  Block& block = blocks_[row / kBlockRows];
  if (block.held.empty()) {
    block = {std::vector<uint8_t>(kBlockRows * columns_, kNull),
             std::vector<qint64>(kBlockRows * columns_, 0), std::vector<bool>(kBlockRows)};
  }
  return block;
}

void RowStore::put(size_t row, const std::vector<Value>& values) {
  blockOf(row).held[row % kBlockRows] = true;
  for (size_t column = 0; column < columns_; ++column) set(row, column, values[column]);
}

void RowStore::set(size_t row, size_t column, const Value& value) {
  qint64 held = 0;
  Tag kind = kNull;
  switch (value.type()) {
    case Value::Type::Null: break;
    case Value::Type::Integer:
      kind = kInteger;
      held = value.toInt64();
      break;
    case Value::Type::Number:
      kind = kNumber;
      held = std::bit_cast<qint64>(value.toDouble());
      break;
    case Value::Type::Timestamp:
      kind = kTimestamp;
      held = value.toMoment()->time_since_epoch().count();
      break;
    case Value::Type::Text:
    case Value::Type::Bytes:
      kind = kPooled;
      held = pool(value);
      break;
  }
  tag(row, column) = kind;
  cell(row, column) = held;
}

qint64 RowStore::pool(const Value& value) {
  if (value.type() != Value::Type::Text) {
    pool_.push_back(value);
    return static_cast<qint64>(pool_.size() - 1);
  }
  const QString text = value.toText();
  const auto known = texts_.constFind(text);
  if (known != texts_.cend()) return *known;
  pool_.push_back(value);
  const auto index = static_cast<qint64>(pool_.size() - 1);
  texts_.insert(text, index);
  return index;
}

Value RowStore::at(size_t row, size_t column) const {
  const qint64 held = cell(row, column);
  switch (tag(row, column)) {
    case kInteger: return Value{held};
    case kNumber: return Value{std::bit_cast<double>(held)};
    case kTimestamp: return Value{Moment{Duration{held}}};
    case kPooled: return pool_[static_cast<size_t>(held)];
    default: return {};
  }
}

std::vector<Value> RowStore::values(size_t row) const {
  std::vector<Value> values;
  values.reserve(columns_);
  for (size_t column = 0; column < columns_; ++column) values.push_back(at(row, column));
  return values;
}

void RowStore::markUnread(size_t row, size_t column) { tag(row, column) = kUnread; }

bool RowStore::isUnread(size_t row, size_t column) const { return tag(row, column) == kUnread; }

void RowStore::copyRow(size_t from, RowStore& other, size_t to) const {
  other.blockOf(to).held[to % kBlockRows] = true;
  for (size_t column = 0; column < columns_; ++column) {
    other.tag(to, column) = tag(from, column);
    other.cell(to, column) = cell(from, column);
  }
}

void RowStore::reorder(const std::vector<uint32_t>& order) {
  RowStore sorted;
  sorted.columns_ = columns_;
  sorted.resize(order.size());
  for (size_t to = 0; const uint32_t from : order) copyRow(from, sorted, to++);
  blocks_ = std::move(sorted.blocks_);
}

void RowStore::insert(size_t row, size_t count) {
  RowStore moved;
  moved.columns_ = columns_;
  moved.resize(rows_ + count);
  for (size_t from = heldFrom(0, rows_); from < rows_; from = heldFrom(from + 1, rows_))
    copyRow(from, moved, from < row ? from : from + count);
  blocks_ = std::move(moved.blocks_);
  rows_ = moved.rows_;
}

qint64 RowStore::heldBefore(size_t row, size_t limit) const {
  for (size_t before = row; before > limit;) {
    const Block& block = blocks_[(before - 1) / kBlockRows];
    if (block.held.empty()) {
      before = (before - 1) / kBlockRows * kBlockRows;
    } else if (block.held[--before % kBlockRows]) {
      return static_cast<qint64>(before);
    }
  }
  return static_cast<qint64>(limit) - 1;
}

size_t RowStore::heldFrom(size_t row, size_t limit) const {
  for (size_t from = row; from < limit;) {
    const Block& block = blocks_[from / kBlockRows];
    if (block.held.empty()) {
      from = (from / kBlockRows + 1) * kBlockRows;
    } else if (block.held[from % kBlockRows]) {
      return from;
    } else {
      ++from;
    }
  }
  return limit;
}
