#pragma once

#include <vector>

#include "platform/db/firebird.h"
#include "platform/db/record.h"

namespace firebird {

/// The values that travel with a statement, its parameters or one row of its result, in the form
/// that the client library reads and fills.
class MessageBuffer {
 public:
  MessageBuffer() { reserve(kUsualSize); }

  XSQLDA* descriptor() { return reinterpret_cast<XSQLDA*>(descriptor_.data()); }
  const XSQLDA* descriptor() const { return reinterpret_cast<const XSQLDA*>(descriptor_.data()); }
  size_t size() const { return static_cast<size_t>(descriptor()->sqld); }

  /// Grows to the size that the server reported; true when it must then be described again.
  bool growToFit();
  /// Gives each described value its storage, and tells what the values are.
  FieldList allocate();

  bool isNull(size_t index) const { return slots_[index].indicator < 0; }
  Value read(size_t index, Transaction& transaction) const;
  /// The value travels in its own type, and the server converts it to the parameter's.
  void write(size_t index, const Value& value, Transaction& transaction);

 private:
  static constexpr short kUsualSize = 32;

  struct Slot {
    /// The variable as the server described it; writing changes the one in the descriptor.
    XSQLVAR described{};
    QByteArray data;
    ISC_SHORT indicator = 0;
  };

  void reserve(short count);
  XSQLVAR& variable(size_t index) { return *(&descriptor()->sqlvar[0] + index); }
  void store(size_t index, short type, QByteArrayView bytes, short subtype = 0);

  std::vector<char> descriptor_;
  std::vector<Slot> slots_;
};

}  // namespace firebird
