#include "platform/data/row_store.h"

#include <bit>

void RowStore::reset(size_t columns) {
  columns_ = columns;
  tags_ = {};
  cells_ = {};
  pool_ = {};
  texts_ = {};
}

void RowStore::append(const std::vector<Value>& values) {
  const size_t row = size();
  tags_.resize(tags_.size() + columns_, kNull);
  cells_.resize(cells_.size() + columns_, 0);
  for (size_t column = 0; column < columns_; ++column) set(row, column, values[column]);
}

void RowStore::set(size_t row, size_t column, const Value& value) {
  const size_t cell = row * columns_ + column;
  qint64 held = 0;
  Tag tag = kNull;
  switch (value.type()) {
    case Value::Type::Null: break;
    case Value::Type::Integer:
      tag = kInteger;
      held = value.toInt64();
      break;
    case Value::Type::Number:
      tag = kNumber;
      held = std::bit_cast<qint64>(value.toDouble());
      break;
    case Value::Type::Timestamp:
      tag = kTimestamp;
      held = value.toMoment()->time_since_epoch().count();
      break;
    case Value::Type::Text:
    case Value::Type::Bytes:
      tag = kPooled;
      held = pool(value);
      break;
  }
  tags_[cell] = tag;
  cells_[cell] = held;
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
  const size_t cell = row * columns_ + column;
  const qint64 held = cells_[cell];
  switch (tags_[cell]) {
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

void RowStore::markUnread(size_t row, size_t column) { tags_[row * columns_ + column] = kUnread; }

bool RowStore::isUnread(size_t row, size_t column) const {
  return tags_[row * columns_ + column] == kUnread;
}

void RowStore::reorder(const std::vector<uint32_t>& order) {
  std::vector<uint8_t> tags;
  std::vector<qint64> cells;
  tags.reserve(tags_.size());
  cells.reserve(cells_.size());
  for (const uint32_t from : order) {
    const auto first = static_cast<std::ptrdiff_t>(from * columns_);
    const auto last = first + static_cast<std::ptrdiff_t>(columns_);
    tags.insert(tags.end(), tags_.begin() + first, tags_.begin() + last);
    cells.insert(cells.end(), cells_.begin() + first, cells_.begin() + last);
  }
  tags_ = std::move(tags);
  cells_ = std::move(cells);
}
