#pragma once

#include "reports/ui/report_form.h"

/// "Kontrole konkrētam darbam ar bildēm": the works that control refused at least once and a
/// controller has since taken, by controller, with the workers who clocked them and their planned
/// times. Each controller's run of works opens with the pictures of its first work and closes with
/// a line for the controller's signature. It has no period and no spreadsheet copy.
class TPrKontroleDarbam : public ReportForm {
 public:
  explicit TPrKontroleDarbam(QObject* owner);

  /// Conditions on O_ZQ_PRODUKTS.ISPRODUKTS, O_ZQ_DARBI.ISKONTROLETAJS and O_ZQ_DARBI.ISPRECE.
  QString ProductFilter, ControllerFilter, WorkFilter;
  QString ProduktiAtlase, DarbiniekiAtlase, DarbiAtlase;

 private:
  QStringList conditions() const override;
  TitleLines titleLines() const override;
  Calculations calculations() const override;
  void shape(Report& report) override;
};

inline QPointer<TPrKontroleDarbam> PrKontroleDarbam;
