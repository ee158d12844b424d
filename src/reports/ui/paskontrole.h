#pragma once

#include "reports/ui/report_form.h"

/// "Paškontroles atskaite": every accepted work, by product, with a worker who worked on it, its
/// controller, the measuring instrument and the day it was sent to control, and room for a
/// signature. Copied into "Paskontrole.XLSX", each product's works after a line that names it.
class TPrPaskontrole : public ReportForm {
 public:
  explicit TPrPaskontrole(QObject* owner);

  /// A condition on O_ZQ_TIME.ISAGENTS: it keeps the works on which a chosen worker has a time
  /// record.
  QString WorkerFilter;
  /// Conditions on O_ZQ_DARBI.ISPRECE and O_ZQ_PRODUKTS.ISPRODUKTS.
  QString WorkFilter, ProductFilter;
  QString DarbiniekiAtlase, DarbiAtlase, ProduktiAtlase;

 private:
  QStringList conditions() const override;
  TitleLines titleLines() const override;
  Calculations calculations() const override;
  void shape(Report& report) override;
};

inline QPointer<TPrPaskontrole> PrPaskontrole;
