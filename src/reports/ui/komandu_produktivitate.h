#pragma once

#include <map>

#include "reports/ui/productivity.h"

/// The productivity of each team on each catalogue work, with the workers who clocked on it; the
/// records of no team stand under "Individuāli". The works need not be accepted.
class TPrKomanduProduktivitate : public ProductivityReport {
 public:
  explicit TPrKomanduProduktivitate(QObject* owner);

  QString TeamFilter;
  QString KomandasAtlase;

 private:
  QStringList conditions() const override { return {TeamFilter, WorkerFilter, WorkFilter}; }
  TitleLines titleLines() const override {
    return {{"Darbinieks (-i):", DarbiniekiAtlase},
            {"Darbs(-i) :", DarbiAtlase},
            {"Komanda (-s):", KomandasAtlase}};
  }
  void prepare() override;
  Calculations calculations() const override;

  /// The names of those who clocked in the period, by team and catalogue work.
  std::map<std::pair<Key, Key>, QString> members_;
};

inline QPointer<TPrKomanduProduktivitate> PrKomanduProduktivitate;
