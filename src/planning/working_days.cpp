#include "planning/working_days.h"

namespace {

bool IsWorkingDay(Moment day, const DateList& holidays) {
  return ToQDate(day).dayOfWeek() <= Qt::Friday && !holidays.contains(day);
}

}  // namespace

int CountWorkingDays(Moment from, Moment to, const DateList& holidays) {
  int count = 0;
  for (Moment day = DayOf(from); day <= DayOf(to); day += Days{1}) {
    if (IsWorkingDay(day, holidays)) ++count;
  }
  return count;
}

void WorkingDayTally::add(Moment start, Moment end) {
  for (Moment day = DayOf(start); day <= DayOf(end); day += Days{1}) {
    if (IsWorkingDay(day, holidays_)) days_.insert(day);
  }
}
