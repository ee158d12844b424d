#pragma once

// Owners of the client library's handles. Only the files of this folder include this header.

#include <ibase.h>

#include <QByteArray>
#include <initializer_list>
#include <memory>

#include "platform/base/encoding.h"
#include "platform/db/account.h"

namespace firebird {

inline constexpr unsigned short kDialect = 1;

/// What the last call reported.
class Status {
 public:
  operator ISC_STATUS*() { return codes_; }

  bool failed() const { return codes_[0] == isc_arg_gds && codes_[1] != 0; }
  /// Whether the code stands among the errors or the warnings.
  bool holds(ISC_STATUS code) const;
  /// Whether the system's error, behind an error of the engine, is this one.
  bool holdsSystemError(int error) const;
  /// Throws a DatabaseError when the call failed.
  void check() const;

 private:
  /// Whether an item of one of the kinds holds the code.
  bool holdsItem(std::initializer_list<ISC_STATUS> kinds, ISC_STATUS code) const;

  ISC_STATUS_ARRAY codes_{};
};

class Attachment {
 public:
  enum class Mode { Open, Create };

  Attachment(const QString& path, const Account& account, Encoding encoding, Mode mode);
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  ~Attachment();

  /// Deletes the database, which no other attachment may have open; the handle is then gone.
  void drop();

  isc_db_handle* handle() { return &handle_; }
  Encoding encoding() const { return encoding_; }

 private:
  isc_db_handle handle_{};
  Encoding encoding_;
};

/// Reads what is committed and never waits for a lock. Rolls back unless it was committed.
class Transaction {
 public:
  enum class Access { Read, Write };

  Transaction(std::shared_ptr<Attachment> attachment, Access access);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  isc_tr_handle* handle() { return &handle_; }
  const std::shared_ptr<Attachment>& attachment() const { return attachment_; }

  void commit();
  /// Never fails: what cannot be rolled back is on a lost connection, and the server undoes it.
  void rollBack() noexcept;
  /// Runs a statement that has neither parameters nor a result.
  void executeImmediate(const QByteArray& sql);

  QByteArray readBlob(ISC_QUAD id);
  ISC_QUAD writeBlob(const QByteArray& bytes);

 private:
  std::shared_ptr<Attachment> attachment_;
  isc_tr_handle handle_{};
};

}  // namespace firebird
