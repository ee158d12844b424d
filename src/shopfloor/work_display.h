#pragma once

#include <QString>

#include "shopfloor/terminal_state.h"

/// A work as the terminal shows it to a worker.
struct WorkDisplay {
  QString station;
  QString product;
  QString work;
  QString team;
  /// The worker's team-mates, joined by ", ".
  QString teamMates;
  /// "14:05 06.10"
  QString plannedStart;
  QString plannedEnd;
  /// Per worker; empty when the work names no number of workers.
  QString grossPay;
  QString netPay;
  QString notes;
};

/// The work with its planned window: from now for its planned hours, or, for a work that was
/// refused with extra time, from its sending to control for that time.
WorkDisplay ReadWorkDisplay(Key work, const TerminalWorker& worker);

/// "14:05 06.10"
QString TerminalMomentText(Moment moment);
