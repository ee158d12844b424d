#pragma once

#include "reports/ui/report_form.h"

/// The specification of one product of one project, grouped by the place in the product, with a
/// copy in "Specifikacija.XLSX". Each place's rows start white and are shaded in turn.
class TPrSpecifikacija : public ReportForm {
 public:
  explicit TPrSpecifikacija(QObject* owner);

  Key ProjectIsn = 0;
  /// The catalogue product whose rows are printed.
  Key SpecProductIsn = 0;

 private:
  Params params() const override;
  Calculations calculations() const override;
  void shape(Report& report) override;
};

inline QPointer<TPrSpecifikacija> PrSpecifikacija;
