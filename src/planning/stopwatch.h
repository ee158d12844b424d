#pragma once

#include <QString>

#include "platform/base/moment.h"

/// Measures how long a recalculation takes, on the seat's clock.
struct TStopwatch {
  Moment start{};
  Moment lastReading{};
};

void InitStopwatch(TStopwatch& stopwatch);
void StartStopwatch(TStopwatch& stopwatch);
/// "Kopējais laiks 1 stundas 30 minūtes 0 sekundes ": the time since the start, in whole seconds,
/// never 60 of them, and right across midnight.
QString ElapsedTimeText(TStopwatch& stopwatch);
/// The same words for a length of time.
QString ElapsedTimeText(Duration elapsed);
