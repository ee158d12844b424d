#pragma once

#include "reports/ui/productivity.h"

/// The productivity of each worker on each catalogue work, over the accepted works.
class TPrDarbiniekuProduktivitate : public ProductivityReport {
 public:
  explicit TPrDarbiniekuProduktivitate(QObject* owner);

 private:
  QStringList conditions() const override { return {WorkerFilter, WorkFilter}; }
  TitleLines titleLines() const override {
    return {{"Darbinieks (-i):", DarbiniekiAtlase}, {"Darbs(-i) :", DarbiAtlase}};
  }
};

inline QPointer<TPrDarbiniekuProduktivitate> PrDarbiniekuProduktivitate;
