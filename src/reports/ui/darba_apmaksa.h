#pragma once

#include <map>

#include "reports/ui/report_form.h"

/// What each worker earned on the works accepted in the period. A work's amounts are shared
/// equally by everyone who clocked on it in the period, and the earned rate is the gross pay for
/// each hour that the worker's closed records on accepted works took.
class TPrDarbaApmaksa : public ReportForm {
 public:
  explicit TPrDarbaApmaksa(QObject* owner);

  QString WorkerFilter;
  QString DarbiniekiAtlase;

 private:
  struct Pay {
    double net = 0;
    double gross = 0;
  };

  QStringList conditions() const override { return {WorkerFilter}; }
  TitleLines titleLines() const override { return {{"Darbinieks (-i) :", DarbiniekiAtlase}}; }
  void prepare() override;
  Calculations calculations() const override;

  /// By worker.
  std::map<Key, Pay> pay_;
};

inline QPointer<TPrDarbaApmaksa> PrDarbaApmaksa;
