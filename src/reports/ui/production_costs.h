#pragma once

#include "reports/ui/report_form.h"

/// What making one product costs: for each of its works the labour, its net pay, and each of its
/// materials, quantity times price, by the goods group of the work; with the costs, the material
/// costs and the labour costs of each group and of the whole. A copy goes to
/// "RazosanasIzmaksas.XLSX". Each group's rows start white and are shaded in turn.
class TPrRazosanasIzmaksas : public ReportForm {
 public:
  explicit TPrRazosanasIzmaksas(QObject* owner);

  Key ProductIsn = 0;

 private:
  Params params() const override { return {{"ISPRODUKTS", ProductIsn}}; }
  Calculations calculations() const override;
  void shape(Report& report) override;
  void start(const std::vector<Record>& rows) override;

  /// The work whose name was printed last: its materials' rows leave it out.
  Key PrevWorkIsn = 0;
};

inline QPointer<TPrRazosanasIzmaksas> PrRazosanasIzmaksas;
