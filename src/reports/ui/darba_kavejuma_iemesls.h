#pragma once

#include "reports/ui/report_form.h"

/// How late each work of the products released for work started against its planned start in the
/// period, or how long it has waited since then if it has not started: up to 4 hours, 4 to 8, or
/// more.
class TPrDarbaKavejumaIemesls : public ReportForm {
 public:
  explicit TPrDarbaKavejumaIemesls(QObject* owner);

  QString ProductFilter, WorkFilter;
  QString ProduktiAtlase, DarbiAtlase;

 private:
  QStringList conditions() const override { return {ProductFilter, WorkFilter}; }
  TitleLines titleLines() const override {
    return {{"Produkts (-i):", ProduktiAtlase}, {"Darbs(-i) :", DarbiAtlase}};
  }
  void prepare() override;
  Calculations calculations() const override;
  void shape(Report& report) override;

  /// What a work not started yet is measured up to.
  Moment now_{};
};

inline QPointer<TPrDarbaKavejumaIemesls> PrDarbaKavejumaIemesls;
