#pragma once

#include "calendar/date_list.h"

/// The days of a Monday to a Friday that are no holidays, from the day of the first moment to the
/// day of the second, both included; 0 when the second lies on an earlier day.
int CountWorkingDays(Moment from, Moment to, const DateList& holidays);

/// Counts the distinct working days that a set of spans covers, each span from the day of its
/// start to the day of its end. A span that ends before it starts covers nothing.
class WorkingDayTally {
 public:
  explicit WorkingDayTally(const DateList& holidays) : holidays_(holidays) {}

  void add(Moment start, Moment end);
  int count() const { return static_cast<int>(days_.size()); }

 private:
  const DateList& holidays_;
  std::set<Moment> days_;
};
