#pragma once

#include "platform/base/error.h"

/// A failure reported by the database. Its text is the server's own words, except where those mean
/// nothing to a user: then serverText() keeps them for the error log.
class DatabaseError : public Error {
 public:
  enum class Cause {
    Other,
    /// Another seat holds the row in a transaction that has not ended.
    Conflict,
    /// A foreign key refused the change.
    InUse,
    ConnectionLost,
    /// The file system of the database has no room for what the engine writes.
    DiskFull,
  };

  explicit DatabaseError(const QString& serverText, Cause cause = Cause::Other)
      : Error(TextFor(cause, serverText)), serverText_(serverText), cause_(cause) {}

  Cause cause() const { return cause_; }
  const QString& serverText() const { return serverText_; }

  static constexpr auto kConflictText =
      "Šos datus tieši tagad maina cits lietotājs, mēģiniet vēlreiz !!!";
  static constexpr auto kLostText = "Savienojums ar datu bāzes serveri ir pārtrūcis !!!";
  static constexpr auto kDiskFullText = "Diskā nav vietas datu bāzes ierakstīšanai !!!";

 private:
  static QString TextFor(Cause cause, const QString& serverText) {
    if (cause == Cause::Conflict) return kConflictText;
    if (cause == Cause::ConnectionLost) return kLostText;
    // The engine's words say which file and which write; whoever mends the disk needs them.
    if (cause == Cause::DiskFull) return QString{kDiskFullText} + "\n\n" + serverText;
    return serverText;
  }

  QString serverText_;
  Cause cause_;
};
