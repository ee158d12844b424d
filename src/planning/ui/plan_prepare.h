#pragma once

#include <QProgressBar>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

/// The window from which the work plan is recalculated by hand, with its gauge and the time that
/// the last recalculation from it took.
class TDarbuPlansPrepare : public Form {
 public:
  explicit TDarbuPlansPrepare(QWidget* owner);

 private:
  void btAtskVeidotClick();

  QProgressBar* Termometrs = New<QProgressBar>("Termometrs");
  QLineEdit* edIlgums = New<QLineEdit>("edIlgums");
  QPushButton* btAtskVeidot = NewButton("btAtskVeidot", "Pārrēķināt", "refresh");
  QPushButton* btClose = NewButton("btClose", "Ai&zvērt", "close");
};

inline QPointer<TDarbuPlansPrepare> DarbuPlansPrepare;
