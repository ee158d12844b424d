// What the work-plan window costs on the large shop, with stock control on: the plan of its open
// works is recalculated once as the window is shown, and then the list is loaded and painted
// again, against only fetching the rows of the list's statement.

#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>

#include "planning/ui/darbu_plans.h"
#include "planning/ui/dikstave.h"
#include "planning/ui/raz_intervals.h"
#include "platform/ui/messages.h"
#include "support/shop_benchmark.h"

SHOP_BENCHMARK(plan_window) {
  MainFormDati->StockControlOnAssign = true;
  TDarbuPlans window{nullptr};
  QElapsedTimer shown;
  shown.start();
  ShowAndPaint(window);
  figures["show_ms"] = static_cast<double>(shown.nsecsElapsed()) / 1e6;
  figures["lines"] = window.findChild<QTableView*>("grdZQDarbuPlans")->model()->rowCount();

  QStringList statements;
  Connection::observer = [&statements](const QString& sql) { statements << sql; };
  window.LoadPlanList();
  Connection::observer = nullptr;
  figures["statements"] = static_cast<double>(statements.size());
  const QString list = statements.filter("REAL_TIME_START").value(0);

  const double load = MedianMs([&] {
    window.LoadPlanList();
    window.grab();
  });
  const double fetch = MedianMs([&] {
    for (Query rows = Db().query(list); rows.next();) rows.record();
  });
  figures["ms"] = load;
  figures["fetch_ms"] = fetch;
  figures["vs_fetch"] = load / fetch;

  // The export ends with its message, which is expected here.
  const auto answerer = std::exchange(PromptAnswerer, [](const Prompt&) { return std::nullopt; });
  figures["export_ms"] =
      MedianMs([&] { window.findChild<QPushButton*>("btExportExcel")->click(); }, 1);
  PromptAnswerer = answerer;
  TPrDikstave downtime{nullptr};
  figures["downtime_report_ms"] = MedianMs([&] { downtime.run(); }, 1);
  TPrRazIntervals intervals{nullptr};
  figures["interval_report_ms"] = MedianMs([&] { intervals.run(); }, 1);
}
