#pragma once

#include <QStringList>
#include <memory>

#include "platform/db/firebird.h"
#include "platform/db/message_buffer.h"
#include "platform/db/record.h"

namespace firebird {

/// A prepared statement, which can run many times and in any transaction of its attachment.
class Statement {
 public:
  Statement(Transaction& transaction, const QString& sql);

  /// Whether the statement gives its rows through a cursor; the others write.
  bool isSelect() const;
  const std::shared_ptr<const FieldList>& fields() const { return fields_; }

  void execute(Transaction& transaction, const Params& params);
  /// Moves to the next row of the result; false after the last.
  bool fetch();
  void closeCursor() noexcept;
  const MessageBuffer& row() const { return output_; }

  /// How many rows the last run inserted, updated or deleted.
  int changedRows();

 private:
  struct Handle {
    std::shared_ptr<Attachment> attachment;
    isc_stmt_handle value{};
    ~Handle();
  };

  void prepare(Transaction& transaction, const QString& text);
  QByteArray info(char item);

  Handle handle_;
  QStringList parameterNames_;
  MessageBuffer input_;
  MessageBuffer output_;
  std::shared_ptr<const FieldList> fields_;
  int type_ = 0;
  bool insertsOneRow_;
  bool cursorOpen_ = false;
  /// A RETURNING clause delivers its row with the run itself.
  bool returnedRowWaits_ = false;
};

}  // namespace firebird
