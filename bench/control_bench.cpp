// Opening work control on the large shop, whose 1,000 open products have their first works due
// today and the other nine on the days after.

#include "platform/seat/clock.h"
#include "shopfloor/ui/work_control_window.h"
#include "support/shop_benchmark.h"

namespace {

/// A plan as a recalculation would leave it: each work of a product a day after the one before.
void PlanEveryOpenWork() {
  Db().execute(
      "INSERT INTO O_ZQ_DARBUPLANS (ISZQDARBS, ISNODALA, ISPRECE, ISKOMANDA, TIME_START, "
      "TIME_END, DARBINIEKI, TIME_UPDATE, NEPIESKIRT_DARBU) "
      "SELECT D.ISN, P.ISNODALA, D.ISPRECE, 101 + MOD(D.ISN, 40), "
      "CAST(:START AS DATE) + MOD(D.ISN - 101, 10), CAST(:END AS DATE) + MOD(D.ISN - 101, 10), "
      "'Komanda', :NOW, 0 "
      "FROM O_ZQ_DARBI D JOIN O_ZQ_PRODUKTS P ON D.ISZQPRODUKTS = P.ISN "
      "WHERE P.STATUSS = 1 AND COALESCE(D.KONTROLE, 0) <> 3",
      {{"START", Today() + 8h}, {"END", Today() + 12h}, {"NOW", Now()}});
}

}  // namespace

SHOP_BENCHMARK(control) {
  PlanEveryOpenWork();
  const Step open = [] {
    TDarbuKontrole window{nullptr};
    ShowAndPaint(window);
  };
  figures["statements"] = CountStatements(open);
  figures["ms"] = MedianMs(open);
}
