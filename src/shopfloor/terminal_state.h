#pragma once

#include <QString>

#include "platform/db/record.h"

/// What the worker terminal offers the worker it identified.
enum class ScreenState {
  /// No worker.
  Idle = -1,
  /// A new work, or the one that team-mates are on, may be started.
  MayStart = 1,
  /// Nothing for this worker now: "Sazināties ar darba vadītāju".
  SeeManager = 2,
  Working = 3,
  /// The worker's own paused work may be continued.
  MayContinue = 4,
  InControl = 5,
};

/// The worker as the terminal knows it, from a row of ListWorkers.
struct TerminalWorker {
  explicit TerminalWorker(const Record& row);

  Key key = 0;
  QString name;
  /// ISPARENT: 0 for a worker without a team.
  Key team = 0;
  QString skills;
  QString daysOff;
};

struct TerminalDecision {
  ScreenState state = ScreenState::Idle;
  /// The work shown and acted on; 0 for none.
  Key work = 0;
};

/// What the worker may do now, and on which work: the work under way, a paused own work, the work
/// that team-mates are on, or else the first new work that is the worker's own or among the
/// worker's skills, once its predecessors are finished and, with stock control on, its materials
/// are in stock.
TerminalDecision DecideWorkerState(const TerminalWorker& worker);

/// The first new work for the worker, or 0. Its materials are not looked at.
Key NextNewWork(const TerminalWorker& worker);
