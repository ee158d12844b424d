#pragma once

#include "reports/ui/report_form.h"

/// The production interval of each product in the plan: when its planned works begin and end, the
/// working days that takes, the working days since the product listed before it ended, on how many
/// working days its works run, its hours, man-hours and waits; then the sums, the working days of
/// the whole period, the number of products and two averages. A copy goes into
/// "RazosanasIntervals.XLSX".
class TPrRazIntervals : public ReportForm {
 public:
  explicit TPrRazIntervals(QObject* owner);

  /// The selection's conditions, on O_ZQ_PRODUKTS.ISPRODUKTS and O_ZQ_PRODUKTS.ISNODALA.
  QString ProductFilter;
  QString StationFilter;
  QString ProduktiAtlase;
  QString StacijasAtlase;

 private:
  QStringList conditions() const override { return {ProductFilter, StationFilter}; }
  TitleLines titleLines() const override;
  Calculations calculations() const override;
  void shape(Report& report) override;
  void start(const std::vector<Record>& rows) override;

  /// What the run's rows add up to, for the summary and the lines after it.
  Moment EarliestStart = kZeroDay;
  Moment LatestEnd = kZeroDay;
  Duration StarplaikaTotal{};
  int Products = 0;
};

inline QPointer<TPrRazIntervals> PrRazIntervals;
