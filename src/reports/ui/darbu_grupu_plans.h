#pragma once

#include "reports/ui/report_form.h"

/// The planned hours of the works of the products still in production against the hours clocked
/// on them, by work group and product, as they stand when the report runs. It has no period.
class TPrDarbuGrupuPlans : public ReportForm {
 public:
  explicit TPrDarbuGrupuPlans(QObject* owner);

  /// On the group of the work's catalogue row, N_KLPREC.ISPRGRUPA, and on
  /// O_ZQ_PRODUKTS.ISPRODUKTS.
  QString WorkGroupFilter;
  QString ProductFilter;
  QString DarbuGrupasAtlase;
  QString ProduktiAtlase;

 private:
  QStringList conditions() const override { return {WorkGroupFilter, ProductFilter}; }
  TitleLines titleLines() const override {
    return {{"Produkts (-i):", ProduktiAtlase}, {"Darbu grupa (-s):", DarbuGrupasAtlase}};
  }
  Calculations calculations() const override;
  QString heading() const override;
};

inline QPointer<TPrDarbuGrupuPlans> PrDarbuGrupuPlans;
