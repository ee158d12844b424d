#pragma once

#include "platform/base/error.h"

/// A failure reported by the database, in the server's own words.
class DatabaseError : public Error {
 public:
  enum class Cause {
    Other,
    /// Another seat holds the row in a transaction that has not ended.
    Conflict,
    /// A foreign key refused the change.
    InUse,
    ConnectionLost,
  };

  explicit DatabaseError(const QString& message, Cause cause = Cause::Other)
      : Error(message), cause_(cause) {}

  Cause cause() const { return cause_; }

 private:
  Cause cause_;
};
