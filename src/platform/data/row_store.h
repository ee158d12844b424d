#pragma once

#include <QHash>
#include <cstdint>
#include <vector>

#include "platform/base/value.h"

/// Rows of values, kept compactly: each value takes a byte and a word, and each distinct text is
/// held once however many rows repeat it. A list of half a million rows so fits in some tens of
/// megabytes. The store may be longer than the rows it holds: a long list holds only the stretches
/// that have been read, and takes no room for the rest.
class RowStore {
 public:
  /// Empties the store for rows of so many columns.
  void reset(size_t columns);
  size_t size() const { return rows_; }
  size_t columns() const { return columns_; }

  /// Adds a row of the first columns() values.
  void append(const std::vector<Value>& values);
  /// Makes the store so many rows long; the rows past those that it had are not held.
  void resize(size_t rows);
  /// Whether the row's values are held.
  bool holds(size_t row) const;
  /// Holds the values of a row of the store.
  void put(size_t row, const std::vector<Value>& values);
  Value at(size_t row, size_t column) const;
  void set(size_t row, size_t column, const Value& value);
  std::vector<Value> values(size_t row) const;

  /// A cell whose value is still to be read; it reads as NULL until it is set.
  void markUnread(size_t row, size_t column);
  bool isUnread(size_t row, size_t column) const;

  /// Puts the rows in the order of `order`, which names each row once: row i becomes the row
  /// that was order[i]. Every row must be held.
  void reorder(const std::vector<uint32_t>& order);
  /// Makes room for so many rows, not held, before the row; the rows from it on move down.
  void insert(size_t row, size_t count);
  /// The nearest held row before `row` and not before `limit`, or `limit - 1` when there is none.
  /// Blocks that hold nothing are passed at once.
  qint64 heldBefore(size_t row, size_t limit) const;
  /// The nearest held row from `row` on and before `limit`, or `limit` when there is none.
  size_t heldFrom(size_t row, size_t limit) const;

  /// The rows stand in blocks of this many, so that a growing store never copies what it holds
  /// and holds little more than it needs. A block of rows that no one has read is empty.
  static constexpr size_t kBlockRows = 4096;

 private:
  enum Tag : uint8_t { kNull, kInteger, kNumber, kTimestamp, kPooled, kUnread };

  struct Block {
    std::vector<uint8_t> tags;
    std::vector<qint64> cells;
    std::vector<bool> held;
  };
  Block& blockOf(size_t row);
  /// Copies the held row `from` of this store to the row `to` of the other, keeping the pool.
  void copyRow(size_t from, RowStore& other, size_t to) const;

  qint64 pool(const Value& value);
  uint8_t& tag(size_t row, size_t column) {
    return blocks_[row / kBlockRows].tags[row % kBlockRows * columns_ + column];
  }
  qint64& cell(size_t row, size_t column) {
    return blocks_[row / kBlockRows].cells[row % kBlockRows * columns_ + column];
  }
  uint8_t tag(size_t row, size_t column) const {
    return blocks_[row / kBlockRows].tags[row % kBlockRows * columns_ + column];
  }
  qint64 cell(size_t row, size_t column) const {
    return blocks_[row / kBlockRows].cells[row % kBlockRows * columns_ + column];
  }

  size_t columns_ = 0;
  size_t rows_ = 0;
  std::vector<Block> blocks_;
  /// Texts and byte strings, which the cells name by their index.
  std::vector<Value> pool_;
  QHash<QString, qint64> texts_;
};
