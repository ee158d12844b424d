#pragma once

#include <optional>

#include "platform/base/moment.h"

/// The seat's wall clock. Nothing else in the program asks the system for the time of day.
Moment Now();
inline Moment Today() { return DayOf(Now()); }

/// Stops the clock at a moment, or lets it run again.
void SetClock(std::optional<Moment> moment);
