#pragma once

#include "reports/ui/report_form.h"

/// What the productivity reports of workers and of teams share: the planned hours of the works
/// against the hours that their closed records took in the period, the hours saved and the
/// productivity in per cent, and an order chosen in the selection dialog.
///
/// A work's planned hours are those of each worker on it, and count once for each worker who
/// clocked on it, however many records the breaks cut the worker's time into.
class ProductivityReport : public ReportForm {
 public:
  QString WorkerFilter, WorkFilter;
  QString DarbiniekiAtlase, DarbiAtlase;
  /// 0: by whom, then by work; any other: by work, then by whom.
  int SortChoice = 0;

 protected:
  /// `who` is the field of the worker's or the team's name.
  ProductivityReport(QObject* owner, ReportSpec spec, QString who);

  /// The report's own columns, then the four columns of the hours, as both reports show them.
  static std::vector<Column> WithHoursColumns(std::vector<Column> columns);
  Calculations calculations() const override;

 private:
  QString tail() const override;

  QString who_;
};
