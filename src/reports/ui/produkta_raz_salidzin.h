#pragma once

#include "reports/ui/report_form.h"

/// "Produkta ražošanas salīdzinājums": for each work name, station and product name of the products
/// released for work, the planned hours against those of the closed time records that began in
/// the period. Copied into "ProduktaRazosanasSalidzinajums.XLSX".
///
/// Its shading goes on from one run to the next: the first row of a run is grey when the last run
/// printed an odd number of rows.
class TPrProduktaRazSalidzin : public ReportForm {
 public:
  explicit TPrProduktaRazSalidzin(QObject* owner);

  /// Conditions on O_ZQ_DARBI.ISPRECE, O_ZQ_PRODUKTS.ISNODALA and O_ZQ_PRODUKTS.ISPRODUKTS.
  QString WorkFilter, StationFilter, ProductFilter;
  QString DarbiAtlase, StacijasAtlase, ProduktiAtlase;

 private:
  QStringList conditions() const override;
  TitleLines titleLines() const override;
  Calculations calculations() const override;
  void shape(Report& report) override;

  /// The rows printed by this form so far, over all its runs.
  int printedBefore_ = 0;
};

inline QPointer<TPrProduktaRazSalidzin> PrProduktaRazSalidzin;
