#include "common/dates.h"

Moment FirstDayOfMonth(Moment moment) { return DayOf(moment) - Days{ToQDate(moment).day() - 1}; }

Moment LastDayOfMonth(Moment moment) {
  return FirstDayOfMonth(moment) + Days{ToQDate(moment).daysInMonth() - 1};
}

int YearOfDate(Moment moment) { return ToQDate(moment).year(); }

QString DateToIsoText(Moment moment) { return FormatMoment(moment, "yyyy-MM-dd"); }
