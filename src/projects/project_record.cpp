#include "projects/project_record.h"

#include "common/copy_row.h"
#include "common/main_form_dati.h"
#include "platform/db/unit_of_work.h"

namespace {

constexpr Moment kEarliestDate = MakeDay(1900, 1, 1);

QString CopiedFrom(Key source) { return "Kopē no ISN=" + QString::number(source); }

}  // namespace

void CheckProject(const Dataset& project) {
  const auto date = project["DATUMS"].toMoment();
  if (!date || DayOf(*date) == kZeroDay) {
    throw Refusal{"Nav ievadīts pasūtījuma datums !!!", "edDatums"};
  }
  if (DayOf(*date) <= kEarliestDate) {
    throw Refusal{"Datums nevar būt mazāks par 01.01.1900 !!!", "edDatums"};
  }
  if (project["NUMURS"].toText().isEmpty()) {
    throw Refusal{"Nav ievadīts projekta numurs !!!", "NUMURS"};
  }
  if (project["GNOS"].toText().isEmpty()) {
    throw Refusal{"Nav ievadīts projekta nosaukums !!!", "GNOS"};
  }
  if (project["ISKLIENT"].toInt() == 0) throw Refusal{"Nav ievadīts KLIENTS !!!", "ISKLIENT"};
  if (project["ISSTADIJA"].toInt() == 0) {
    throw Refusal{"Nav izvēlēta projekta stadija !!!", "ISSTADIJA"};
  }
  const Value other =
      Db().value("SELECT FIRST 1 ISN FROM O_ZQ_PASUT_HD WHERE NUMURS = :NUMURS AND ISN <> :ISN",
                 {{"NUMURS", project["NUMURS"]}, {"ISN", project.key()}});
  if (other.toInt() > 0) throw Refusal{"Atkārtojas projekta numurs !!!", "NUMURS"};
}

LogEntry ProjectLogEntry(const Dataset& project) {
  return {.number = project.oldValue("NUMURS").toText(), .date = project.oldValue("DATUMS")};
}

std::optional<Moment> ProjectDay(const Dataset& project) {
  return project.oldValue("DATUMS").toMoment();
}

void DeleteProject(const LogEntry& entry) {
  UnitOfWork unit{Db()};
  const Value product = Db().value("SELECT FIRST 1 ISN FROM O_ZQ_PRODUKTS WHERE ISZQPASUTHD = :ISN",
                                   {{"ISN", entry.key}});
  if (!product.isNull()) throw Error{"Projektam ir produkti !!!"};
  DeleteAndLog(entry);
  unit.commit();
}

QString CopyNumber(const QString& source) { return CopyText("O_ZQ_PASUT_HD", "NUMURS", source); }

Key CopyProject(Key source) {
  UnitOfWork unit{Db()};
  const Record project =
      Db().row("SELECT NUMURS, GNOS FROM O_ZQ_PASUT_HD WHERE ISN = :ISN", {{"ISN", source}});
  if (!project) ThrowRowIsGone();
  const Key copy =
      CopyRow("O_ZQ_PASUT_HD", source, {{"NUMURS", CopyNumber(project["NUMURS"].toText())}});
  LogRecordChange({.action = LogAction::New,
                   .number = project["GNOS"].toText(),
                   .table = "O_ZQ_PASUT_HD",
                   .key = copy,
                   .note = CopiedFrom(source)});
  for (const Record& row :
       Db().rows("SELECT ISN, ISPRODUKTS FROM O_ZQ_SPEC WHERE ISZQPASUTHD = :ISZQPASUTHD "
                 "ORDER BY ISN",
                 {{"ISZQPASUTHD", source}})) {
    const Key rowCopy = CopyRow("O_ZQ_SPEC", row.key(), {{"ISZQPASUTHD", copy}});
    LogRecordChange({.action = LogAction::New,
                     .number = row["ISPRODUKTS"].toText(),
                     .table = "O_ZQ_SPEC",
                     .key = rowCopy,
                     .note = CopiedFrom(row.key())});
  }
  unit.commit();
  return copy;
}
