#pragma once

#include "reports/ui/report_form.h"

/// "Materiālu nepieciešamība": by material, every material line of the products handed to
/// production that still have a work to accept, with the supplier, the station and the hours until
/// the work's planned start. Copied into "MaterialuNepieciesamiba.XLSX".
class TPrMaterialuNepieciesamiba : public ReportForm {
 public:
  explicit TPrMaterialuNepieciesamiba(QObject* owner);

 private:
  QString heading() const override;
  Calculations calculations() const override;
  void shape(Report& report) override;
};

inline QPointer<TPrMaterialuNepieciesamiba> PrMaterialuNepieciesamiba;
