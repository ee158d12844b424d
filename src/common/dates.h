#pragma once

#include "platform/base/moment.h"

/// Midnight at the start of the first, or the last, day of the moment's month.
Moment FirstDayOfMonth(Moment moment);
Moment LastDayOfMonth(Moment moment);

int YearOfDate(Moment moment);

/// "2026-12-31"
QString DateToIsoText(Moment moment);
