#pragma once

#include "shopfloor/terminal_state.h"

/// A worker who starts a work that the plan gave to another team takes it over with his own team
/// (or alone, without one), and the next unstarted work that the plan gave to his team passes to
/// that other team. The plan keeps these changes until it is recalculated.
void UpdatePlanTeam(Key work, const TerminalWorker& worker);
