#include "common/change_log.h"

#include <QStringList>
#include <algorithm>

#include "common/main_form_dati.h"
#include "common/rows_in_use.h"
#include "platform/db/unit_of_work.h"

namespace {

bool IsSecret(const QString& column) {
  return column == u"FTP_USERPASW" || column == u"PINKODS" || column == u"PASWORD";
}

QString Difference(const QString& column, const Value& old, const Value& typed) {
  const bool isBinary =
      typed.type() == Value::Type::Bytes || (typed.isNull() && old.type() == Value::Type::Bytes);
  const auto show = [&](const Value& value, const QString& whenNull) -> QString {
    if (value.isNull()) return whenNull;
    if (IsSecret(column)) return "***";
    return isBinary ? "(BLOB)" : value.toText();
  };
  return column + ':' + show(old, "NULL") + "->" + show(typed, " NULL ") + " | ";
}

/// What this seat changes, against the row as it is stored now, in the table's column order.
QString DifferenceText(Connection& db, const LogEntry& entry) {
  QString text;
  if (entry.action != LogAction::Changed || !entry.dataset || entry.table.isEmpty()) return text;
  try {
    const Params changes = entry.dataset->changes();
    Query stored =
        db.query("SELECT * FROM " + entry.table + " WHERE ISN = :ISN", {{"ISN", entry.key}});
    const bool found = stored.next();
    for (size_t column = 0; column < stored.fields().size(); ++column) {
      const auto change = std::ranges::find(changes, stored.fields()[column].name, &Param::name);
      if (change == changes.end()) continue;
      const Value old = found ? stored.at(column) : Value{};
      if (old != change->value) text += Difference(change->name, old, change->value);
    }
  } catch (const Error&) {
    // The event is still worth its row.
  }
  return text;
}

Params RowOf(const LogEntry& entry, const QString& differences) {
  Params row{{"TAUSTINS", QString{static_cast<char>(entry.action)}},
             {"IEVKODS", MainFormDati->UserName.left(20)},
             {"IEVDAT", Now()},
             {"DATUMS", entry.date},
             {"NUMURS", entry.number.left(15)},
             {"BAZE", entry.table.left(20)},
             {"ISN_BAZE", entry.key},
             {"PIEZIMES", entry.note.left(100)},
             {"ISPRECE", entry.goods}};
  if (!differences.isEmpty()) row.push_back({"PIEZIMES2", differences});
  return row;
}

void NumberByKey(LogEntry& entry) {
  if (entry.numberIsKey) entry.number = QString::number(entry.key);
}

void Write(Connection& db, const Params& row) {
  try {
    db.insert("O_OPERACIJAS", row);
  } catch (const Error&) {
    // A log that cannot be written must not stop the work.
  }
}

}  // namespace

void LogRecordChange(const LogEntry& entry) {
  Connection& second = MainFormDati->fdcPRECES;
  const Params row = RowOf(entry, DifferenceText(second, entry));
  if (entry.action == LogAction::Failed) {
    Write(second, row);
  } else {
    Db().afterCommit([&second, row] { Write(second, row); });
  }
}

void LogRecordChangeIB(const LogEntry& entry) {
  Write(Db(), RowOf(entry, DifferenceText(Db(), entry)));
}

Key PostAndLog(Dataset& data, LogEntry entry) {
  if (!data.isEditing()) return data.key();
  data.flush();
  entry.table = data.table();
  entry.dataset = &data;

  UnitOfWork unit{Db()};
  if (data.state() == Dataset::State::Insert) {
    entry.action = LogAction::New;
    entry.key = data.post();
    NumberByKey(entry);
    LogRecordChangeIB(entry);
  } else {
    entry.action = LogAction::Changed;
    entry.key = data.key();
    NumberByKey(entry);
    LogRecordChangeIB(entry);  // first, while the stored row holds the old values
    data.post();
  }
  unit.commit();
  return entry.key;
}

void DeleteAndLog(LogEntry entry) {
  entry.action = LogAction::Deleted;
  NumberByKey(entry);
  UnitOfWork unit{Db()};
  ThrowIfInUse(entry.table, entry.key);
  if (!Db().remove(entry.table, entry.key)) ThrowRowIsGone();
  LogRecordChangeIB(entry);
  unit.commit();
}

QString UserNameFor(const Dataset& data, const QString& column) {
  return MainFormDati->UserName.left(data.fields()[data.fields().indexOf(column)].width);
}

void StampAuditColumns(Dataset& data) {
  data.set("IEVDAT", Today());
  data.set("IEVKODS", UserNameFor(data, "IEVKODS"));
  data.set("IEVLAIKS", TimeText(Now()));
}

void StampCreation(Dataset& data) {
  constexpr Moment kFirstDate = kZeroDay + Days{10};
  if (data.has("IEVDAT") && data["IEVDAT"].toMoment().value_or(kZeroDay) < kFirstDate) {
    data.set("IEVDAT", Today());
  }
  if (data.has("IEVLAIKS") && data["IEVLAIKS"].toText().isEmpty()) {
    data.set("IEVLAIKS", TimeText(Now()));
  }
  if (data.has("IEVKODS") && data["IEVKODS"].toText().isEmpty()) {
    data.set("IEVKODS", UserNameFor(data, "IEVKODS"));
  }
}
