#include "platform/seat/clock.h"

#include <QDateTime>

namespace {
std::optional<Moment> stoppedAt;
}

Moment Now() {
  if (stoppedAt) return *stoppedAt;
  const QDateTime now = QDateTime::currentDateTime();
  return FromQDate(now.date()) + Duration{now.time().msecsSinceStartOfDay()};
}

void SetClock(std::optional<Moment> moment) { stoppedAt = moment; }
