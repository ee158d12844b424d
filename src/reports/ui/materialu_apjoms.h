#pragma once

#include "reports/ui/report_form.h"

/// "Materiālu apjoms": each material line of the works not yet accepted, with what the base store
/// holds of the material, what is missing and the days left until the work's planned start.
/// Every line is set against the whole stock. Copied into "MaterialuApjoms.XLSX".
class TPrMaterialuApjoms : public ReportForm {
 public:
  explicit TPrMaterialuApjoms(QObject* owner);

 private:
  QString heading() const override;
  Params params() const override;
  Calculations calculations() const override;
};

inline QPointer<TPrMaterialuApjoms> PrMaterialuApjoms;
