#pragma once

#include "platform/base/moment.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

/// A graph window of the standard reports. No graph is drawn: "Drukāt" does nothing, and the
/// selection that the launcher hands over is kept but not used.
class GraphWindow : public Form {
 public:
  GraphWindow(QWidget* owner, const QString& caption);

  QString WorkFilter, WorkGroupFilter, ProductFilter;

 private:
  QPushButton* btDrukat = NewButton("btDrukat", "Drukāt", "print");
  QPushButton* btAizvert = NewButton("btAizvert", "Ai&zvērt", "close");
};

class TPrDarbuGrupuPlansGrafiks : public GraphWindow {
 public:
  explicit TPrDarbuGrupuPlansGrafiks(QWidget* owner)
      : GraphWindow(owner, "Darbu grupu plāns - grafiks") {}
};

class TPrDarbuApjomuAtlikumsGrafiks : public GraphWindow {
 public:
  explicit TPrDarbuApjomuAtlikumsGrafiks(QWidget* owner)
      : GraphWindow(owner, "Darbu apjomu atlikums - grafiks") {}

  Moment PeriodFrom = kZeroDay;
  Moment PeriodTo = kZeroDay;
};

inline QPointer<TPrDarbuGrupuPlansGrafiks> PrDarbuGrupuPlansGrafiks;
inline QPointer<TPrDarbuApjomuAtlikumsGrafiks> PrDarbuApjomuAtlikumsGrafiks;
