#include "calendar/work_control.h"

#include "calendar/time_records.h"
#include "calendar/working_time.h"
#include "common/change_log.h"
#include "common/main_form_dati.h"
#include "platform/db/unit_of_work.h"

namespace {

void LogControl(Key work, Kontrole state) {
  LogRecordChange({.action = LogAction::Changed,
                   .number = QString::number(work),
                   .table = "O_ZQ_DARBI",
                   .date = Today(),
                   .key = work,
                   .note = "KONTROLE=" + QString::number(static_cast<int>(state))});
}

}  // namespace

const QStringList& KontroleCaptions() {
  static const QStringList kCaptions{"Bez statusa", "Nodots kontrolei", "Labošanā", "Pieņemts"};
  return kCaptions;
}

bool SendToControl(Key work, Moment now) {
  UnitOfWork unit{Db()};
  const int changed = unit.execute(
      "UPDATE O_ZQ_DARBI SET KONTROLE = 1, KONTROLE_LAIKS = :LAIKS "
      "WHERE ISN = :ISN AND COALESCE(KONTROLE, 0) IN (0, 2)",
      {{"ISN", work}, {"LAIKS", now}});
  if (changed == 0) return false;
  unit.commit();
  return true;
}

bool AcceptWork(Key work, Key controller, Moment now) {
  UnitOfWork unit{Db()};
  const int changed = unit.execute(
      "UPDATE O_ZQ_DARBI SET KONTROLE = 3, ISKONTROLETAJS = :ISKONTROLETAJS, "
      "KONTROLE_3_LAIKS = :LAIKS WHERE ISN = :ISN AND KONTROLE = 1",
      {{"ISN", work}, {"ISKONTROLETAJS", controller}, {"LAIKS", now}});
  if (changed == 0) return false;
  const auto open = Db().rows(
      "SELECT O_ZQ_TIME.ISN, O_ZQ_TIME.ISAGENTS FROM O_ZQ_TIME "
      "WHERE O_ZQ_TIME.ISZQDARBI = :ISZQDARBI AND O_ZQ_TIME.TIME_END IS NULL ORDER BY "
      "O_ZQ_TIME.ISN",
      {{"ISZQDARBI", work}});
  for (const Record& record : open) StopTimeRecord(record["ISAGENTS"].toInt(), work, now);
  LogControl(work, Kontrole::Accepted);
  unit.commit();
  return true;
}

bool RefuseWork(Key work, Duration extraTime) {
  UnitOfWork unit{Db()};
  const int changed = unit.execute(
      "UPDATE O_ZQ_DARBI SET KONTROLE = 2, KONTROLE_PAPILDLAIKS = :PAPILDLAIKS "
      "WHERE ISN = :ISN AND KONTROLE = 1",
      {{"ISN", work}, {"PAPILDLAIKS", extraTime}});
  if (changed == 0) return false;
  unit.commit();
  return true;
}

bool CancelControl(Key work) {
  UnitOfWork unit{Db()};
  const int changed = unit.execute(
      "UPDATE O_ZQ_DARBI SET KONTROLE = 0 WHERE ISN = :ISN AND KONTROLE = 1", {{"ISN", work}});
  if (changed == 0) return false;
  LogControl(work, Kontrole::None);
  unit.commit();
  return true;
}

Moment ExpectedEndOfWork(Moment& start, Duration hours, std::optional<Moment> sentToControl,
                         Duration extraTime) {
  // A state set by hand may lack the moment of sending: the hours hold then.
  if (extraTime > 0ms && sentToControl) {
    start = *sentToControl;
    return GetDarbaBeigas(start, extraTime);
  }
  return GetDarbaBeigas(start, hours);
}
