// What a recalculation of the work plan costs on the large shop: against only reading its work
// list and rewriting as many plan rows, and against a tenth of the open works with the same teams.

#include "planning/work_plan.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/clock.h"
#include "support/shop_benchmark.h"

namespace {

void ReadTheListAndRewriteThePlan() {
  std::vector<PlanRow> rows;
  const Moment now = Now();
  for (Query work = Db().query(kWorkListSql); work.next();) {
    rows.push_back({.work = work.at(0).toInt(),
                    .station = work.at(2).toInt(),
                    .item = work.at(1).toInt(),
                    .start = now,
                    .end = now,
                    .endWithWait = now});
  }
  UnitOfWork unit{Db()};
  WritePlanRows(rows, now, {});
  unit.commit();
}

}  // namespace

SHOP_BENCHMARK(plan) {
  const auto recalculate = [] { RecalculateWorkPlan(); };
  recalculate();  // the first run inserts the rows that the others rewrite
  const double ms = MedianMs(recalculate);
  figures["ms"] = ms;
  figures["vs_floor"] = ms / MedianMs(ReadTheListAndRewriteThePlan);

  // The open products are the last thousand; a hundred of them stay open.
  Db().execute("UPDATE O_ZQ_PRODUKTS SET STATUSS = 0 WHERE ISN > 9200");
  recalculate();
  figures["growth_10x"] = ms / MedianMs(recalculate);
}
