#pragma once

#include "reports/ui/report_form.h"

/// The hours that each worker's closed records took in the period, against the monthly working
/// hours of the settings, whatever the length of the period: the overtime and the attendance.
class TPrDarbiniekuNostradataisLaiks : public ReportForm {
 public:
  explicit TPrDarbiniekuNostradataisLaiks(QObject* owner);

  QString WorkerFilter;
  QString DarbiniekiAtlase;

  /// Read at the start of each run.
  double MonthlyHours = 0;

 private:
  QStringList conditions() const override { return {WorkerFilter}; }
  TitleLines titleLines() const override { return {{"Darbinieks (-i):", DarbiniekiAtlase}}; }
  void prepare() override;
  Calculations calculations() const override;
};

inline QPointer<TPrDarbiniekuNostradataisLaiks> PrDarbiniekuNostradataisLaiks;
