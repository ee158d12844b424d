#include "shopfloor/terminal_actions.h"

#include "calendar/time_records.h"
#include "calendar/work_control.h"
#include "common/change_log.h"
#include "common/main_form_dati.h"
#include "common/reserved_rows.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/clock.h"
#include "shopfloor/material_transfer.h"
#include "shopfloor/plan_team.h"
#include "shopfloor/row_locks.h"

namespace {

/// Whether the worker is free: one worker is on one work at a time. Another terminal cannot start
/// him meanwhile.
bool IsWorkerFree(Key worker) {
  LockWorker(worker);
  return !Db().row(
      "SELECT FIRST 1 O_ZQ_TIME.ISN FROM O_ZQ_TIME "
      "WHERE O_ZQ_TIME.ISAGENTS = :ISAGENTS AND O_ZQ_TIME.TIME_END IS NULL",
      {{"ISAGENTS", worker}});
}

}  // namespace

void StartWork(const TerminalWorker& worker, Key work) {
  UnitOfWork unit{Db()};
  // Held first, so that no seat accepts the work between the look at it and the start.
  LockWork(work);
  const Record found = Db().row(
      "SELECT O_ZQ_DARBI.ISN, O_ZQ_PRODUKTS.ISNODALA FROM O_ZQ_DARBI "
      "JOIN O_ZQ_PRODUKTS ON O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
      "WHERE O_ZQ_DARBI.ISN = :ISN AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) <> 3",
      {{"ISN", work}});
  if (!found || !IsWorkerFree(worker.key)) return;
  if (MainFormDati->StockControlOnAssign) MoveWorkMaterials(work, MaterialMove::AtStart);

  const Moment now = Now();
  const Key record =
      Db().insert("O_ZQ_TIME", {{"ISAGENTS", worker.key},
                                {"ISKOMANDA", worker.team == 0 ? kReservedRow : worker.team},
                                {"ISNODALA", found["ISNODALA"]},
                                {"ISZQDARBI", work},
                                {"TIME_START", now},
                                {"IEVDAT", DayOf(now)},
                                {"IEVLAIKS", TimeText(now)},
                                {"IEVKODS", MainFormDati->UserName.left(20)}});
  LogRecordChange({.action = LogAction::New,
                   .number = QString::number(record),
                   .table = "O_ZQ_TIME",
                   .date = DayOf(now),
                   .key = record});
  UpdatePlanTeam(work, worker);
  unit.commit();
}

void SendWorkToControl(Key work) {
  UnitOfWork unit{Db()};
  if (!SendToControl(work)) return;
  if (MainFormDati->StockControlOnAssign) MoveWorkMaterials(work, MaterialMove::AtControl);
  unit.commit();
}

void EndWorkday(Key worker, Key work) {
  UnitOfWork unit{Db()};
  StopTimeRecord(worker, work);
  unit.commit();
}
