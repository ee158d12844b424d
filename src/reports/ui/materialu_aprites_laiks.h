#pragma once

#include "reports/ui/report_form.h"

/// "Materiālu aprites laiks": each line of the orders of the period, with when its goods came into
/// the store on a delivery that names the order, and when a transfer that names the order took them
/// out, and the days in between. Copied into "MaterialuApritesLaiks.XLSX".
class TPrMaterialuApritesLaiks : public ReportForm {
 public:
  explicit TPrMaterialuApritesLaiks(QObject* owner);

  /// Conditions on O_PASPRC.ISPRECE, and on the product's key as the order line's note holds it.
  QString MaterialFilter, ProductNotesFilter;
  QString MaterialiAtlase, ProduktiAtlase;

 private:
  QStringList conditions() const override;
  TitleLines titleLines() const override;
  Calculations calculations() const override;
};

inline QPointer<TPrMaterialuApritesLaiks> PrMaterialuApritesLaiks;
