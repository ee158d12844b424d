#pragma once

#include "reports/ui/report_form.h"

/// The planned quantities of the materials of the works, by the work's and the product's names,
/// beside a column for the quantity delivered, which nothing fills. The period only heads the
/// pages.
class TPrIzlietMaterialAttieciba : public ReportForm {
 public:
  explicit TPrIzlietMaterialAttieciba(QObject* owner);

  /// On O_ZQ_DARBI.ISPRECE and O_ZQ_PRODUKTS.ISPRODUKTS.
  QString WorkFilter;
  QString ProductFilter;
  QString DarbiAtlase;
  QString ProduktiAtlase;

 private:
  QStringList conditions() const override { return {WorkFilter, ProductFilter}; }
  TitleLines titleLines() const override {
    return {{"Darbs(-i) :", DarbiAtlase}, {"Produkts (-i):", ProduktiAtlase}};
  }
  Calculations calculations() const override;
};

inline QPointer<TPrIzlietMaterialAttieciba> PrIzlietMaterialAttieciba;
