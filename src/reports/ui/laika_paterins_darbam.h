#pragma once

#include "reports/ui/report_form.h"

/// "Laika patēriņš konkrētam darbam": for each work, worker and product, the hours planned and the
/// hours of the closed time records that began in the period, as work hours and as man-hours, with
/// the productivity and the hours over plan. Copied into "LaikaPaterinsDarbam.XLSX".
class TPrLaikaPaterinsDarbam : public ReportForm {
 public:
  explicit TPrLaikaPaterinsDarbam(QObject* owner);

  /// Conditions on O_ZQ_DARBI.ISPRECE, N_DARBS.ISPRGRUPA, O_ZQ_TIME.ISAGENTS and
  /// O_ZQ_PRODUKTS.ISPRODUKTS.
  QString WorkFilter, WorkGroupDarbsFilter, WorkerFilter, ProductFilter;
  QString DarbiAtlase, DarbuGrupasAtlase, DarbiniekiAtlase, ProduktiAtlase;

 private:
  QStringList conditions() const override;
  TitleLines titleLines() const override;
  Calculations calculations() const override;
};

inline QPointer<TPrLaikaPaterinsDarbam> PrLaikaPaterinsDarbam;
