#pragma once

#include "reports/ui/report_form.h"

/// The state of each product still in production: its planned hours, the hours of its works that
/// were due to have started by now, the hours of its accepted works, and what share of the product
/// and of the plan so far is done. It has no period and no selection.
class TPrDienasAtskaite : public ReportForm {
 public:
  explicit TPrDienasAtskaite(QObject* owner);

 private:
  Params params() const override;
  Calculations calculations() const override;
  QString heading() const override;
};

inline QPointer<TPrDienasAtskaite> PrDienasAtskaite;
