#pragma once

#include "reports/ui/report_form.h"

/// The works of the products still in production, by the work's name: planned hours, the hours
/// done (all of an accepted work, none of the others), the share done and the planned man-hours,
/// with a line of sums for each name. The period only heads the pages.
class TPrDarbuApjomuAtlikums : public ReportForm {
 public:
  explicit TPrDarbuApjomuAtlikums(QObject* owner);

  /// On O_ZQ_DARBI.ISPRECE and O_ZQ_PRODUKTS.ISPRODUKTS.
  QString WorkFilter;
  QString ProductFilter;
  QString DarbiAtlase;
  QString ProduktiAtlase;

 private:
  QStringList conditions() const override { return {WorkFilter, ProductFilter}; }
  TitleLines titleLines() const override {
    return {{"Produkts (-i):", ProduktiAtlase}, {"Darbs (-i):", DarbiAtlase}};
  }
  Calculations calculations() const override;
  void shape(Report& report) override;
  /// The footer's line of the spreadsheet copy.
  void copySums(const BandPrint& print);
};

inline QPointer<TPrDarbuApjomuAtlikums> PrDarbuApjomuAtlikums;
