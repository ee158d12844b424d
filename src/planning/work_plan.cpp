#include "planning/work_plan.h"

#include <set>

#include "calendar/working_time.h"
#include "common/main_form_dati.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/clock.h"

const QString kWritePlanRowSql =
    "UPDATE OR INSERT INTO O_ZQ_DARBUPLANS (ISZQDARBS, ISNODALA, ISPRECE, ISKOMANDA, TIME_START, "
    "TIME_END, TIME_END_STARPLAIKS, DARBINIEKI, TIME_UPDATE, NEPIESKIRT_DARBU, ISDARBINIEKS) "
    "VALUES (:ISZQDARBS, :ISNODALA, :ISPRECE, :ISKOMANDA, :TIME_START, :TIME_END, "
    ":TIME_END_STARPLAIKS, :DARBINIEKI, :TIME_UPDATE, :NEPIESKIRT_DARBU, :ISDARBINIEKS) "
    "MATCHING (ISZQDARBS)";

void RecalculateWorkPlan(const PlanProgress& progress) {
  const Moment stamp = Now();
  NonWorkingPeriods& calendar = ShopCalendar();
  const PlanInputs inputs = ReadPlanInputs(stamp);
  const std::vector<PlanRow> rows = WorkPlanner{inputs, calendar}.plan();

  UnitOfWork unit{Db()};
  WritePlanRows(rows, stamp, progress);
  unit.commit();
}

void WritePlanRows(const std::vector<PlanRow>& rows, Moment stamp, const PlanProgress& progress) {
  const int count = static_cast<int>(rows.size());
  if (progress.start) progress.start(count / 10);
  for (int number = 1; number <= count; ++number) {
    const PlanRow& row = rows[static_cast<size_t>(number - 1)];
    Db().execute(kWritePlanRowSql,
                 {{"ISZQDARBS", row.work},
                  {"ISNODALA", row.station},
                  {"ISPRECE", row.item},
                  {"ISKOMANDA", row.team},
                  {"TIME_START", row.start},
                  {"TIME_END", row.end},
                  {"TIME_END_STARPLAIKS", row.endWithWait},
                  {"DARBINIEKI", row.people},
                  {"TIME_UPDATE", stamp},
                  {"NEPIESKIRT_DARBU", row.notToAssign},
                  {"ISDARBINIEKS", row.fixedWorker == 0 ? Value{} : Value{row.fixedWorker}}});
    if ((number % 10 == 0 || number == count) && progress.step) progress.step();
  }
  Db().execute("DELETE FROM O_ZQ_DARBUPLANS WHERE TIME_UPDATE IS DISTINCT FROM :TIME_UPDATE",
               {{"TIME_UPDATE", stamp}});

  // An earlier run of the very same moment, as a stopped clock gives, may have left rows that carry
  // this stamp too.
  const Params stamped{{"TIME_UPDATE", stamp}};
  const QString ofStamp = " FROM O_ZQ_DARBUPLANS WHERE TIME_UPDATE = :TIME_UPDATE";
  if (Db().value("SELECT COUNT(*)" + ofStamp, stamped).toInt() == count) return;
  std::set<Key> written;
  for (const PlanRow& row : rows) written.insert(row.work);
  for (const Record& row : Db().rows("SELECT ISZQDARBS" + ofStamp, stamped)) {
    if (!written.contains(row["ISZQDARBS"].toInt())) {
      Db().execute("DELETE FROM O_ZQ_DARBUPLANS WHERE ISZQDARBS = :ISZQDARBS",
                   {{"ISZQDARBS", row["ISZQDARBS"]}});
    }
  }
}
