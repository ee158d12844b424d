#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "calendar/date_list.h"
#include "platform/base/moment.h"

/// A stretch of time, from its start up to but not including its end.
struct Span {
  Moment start;
  Moment end;
  bool operator==(const Span&) const = default;
};

/// One period of the shop's non-working time, from its start up to but not including its end.
struct NonWorkingPeriod {
  Moment PeriodStart;
  Moment PeriodEnd;
  bool operator==(const NonWorkingPeriod&) const = default;
};

/// When the shop does not work: Saturdays, Sundays and holidays whole, and the daily breaks on the
/// other days. Both texts come from the settings: the breaks as
/// "00:00-7:45,12:00-13:00,19:30-24:00" and the holidays as "01.01.2026,24.06.2026".
class ShopHours {
 public:
  /// Throws an Error that names a break that cannot be read, or that ends before it starts. Breaks
  /// may come in any order and overlap; "24:00" is the midnight at the end of the day.
  ShopHours(const QString& workBreaks, const QString& holidays);

  /// A Saturday, a Sunday or a holiday.
  bool isWholeDayOff(Moment day) const;
  /// Appends the day's non-working periods in order of time: the whole day on a day off, or else
  /// one period for each break, overlapping breaks joined.
  void appendPeriods(Moment day, std::vector<NonWorkingPeriod>& periods) const;
  /// Whether the breaks leave no working time on any day.
  bool coversEveryDay() const { return coversEveryDay_; }

  /// Throws an Error that names the first holiday that is no date "dd.MM.yyyy". Commas, semicolons
  /// and blanks separate them. The calendar itself passes over what is no date.
  static void checkHolidays(const QString& holidays);

 private:
  /// Times of day, sorted, none overlapping the next.
  std::vector<std::pair<Duration, Duration>> breaks_;
  DateList holidays_;
  bool coversEveryDay_ = false;
};
