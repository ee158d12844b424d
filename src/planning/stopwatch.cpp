#include "planning/stopwatch.h"

#include "platform/seat/clock.h"

void InitStopwatch(TStopwatch& stopwatch) { stopwatch = {}; }

void StartStopwatch(TStopwatch& stopwatch) { stopwatch.start = Now(); }

QString ElapsedTimeText(TStopwatch& stopwatch) {
  stopwatch.lastReading = Now();
  return ElapsedTimeText(stopwatch.lastReading - stopwatch.start);
}

QString ElapsedTimeText(Duration elapsed) {
  // Rounded to whole seconds first, halves away from zero, so that 59.6 seconds is a minute.
  const qint64 seconds = (elapsed.count() + (elapsed.count() < 0 ? -500 : 500)) / 1000;
  return "Kopējais laiks " + QString::number(seconds / 3600) + " stundas " +
         QString::number(seconds % 3600 / 60) + " minūtes " + QString::number(seconds % 60) +
         " sekundes ";
}
