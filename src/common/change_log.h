#pragma once

#include "platform/data/dataset.h"
#include "platform/seat/clock.h"

/// The letter is what O_OPERACIJAS stores.
enum class LogAction : char { New = 'J', Changed = 'L', Deleted = 'D', Failed = 'E' };

/// One event of the change log.
struct LogEntry {
  LogAction action = LogAction::Changed;
  /// A document's number, or a row's code or name.
  QString number;
  QString table;
  Value date = Today();
  Key key = 0;
  QString note;
  /// For a change that is not posted yet: its changed columns are listed, old value and new.
  const Dataset* dataset = nullptr;
  Key goods = 0;
  /// The row is logged under its key, in decimal, as its number; a new row under the key it got.
  bool numberIsKey = false;
};

// The log is best effort: neither writer ever throws or shows a message.

/// Logs through the second connection. Inside a unit of work the row waits for the commit, so it
/// never claims what was undone; only a failure is logged whatever becomes of the unit.
void LogRecordChange(const LogEntry& entry);
/// Logs through the main connection, as part of the caller's unit of work.
void LogRecordChangeIB(const LogEntry& entry);

/// Posts the dataset's row and logs it as new or as changed, all or nothing. The entry's action,
/// table, key and dataset are filled in here. Returns the row's key.
Key PostAndLog(Dataset& data, LogEntry entry);
/// Deletes the entry's row and logs it as deleted, all or nothing. Throws when the row is gone.
void DeleteAndLog(LogEntry entry);

/// The user's name, cut to the width of the dataset's column.
QString UserNameFor(const Dataset& data, const QString& column);
/// Sets the audit columns of the row being edited: the day, the time and the user of this save.
void StampAuditColumns(Dataset& data);
/// Sets those of the audit columns that the row has and that are still empty, so that a row keeps
/// the stamps of its creation. A day before 09.01.1900 counts as empty: it is the no-date value.
void StampCreation(Dataset& data);
