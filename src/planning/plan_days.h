#pragma once

// The day columns of the work plan's list: one for each day from the first to the last of the
// list. A line's day shows "X" when its work runs that day, "B" when the day is off for the line's
// team, and nothing otherwise. The marks are worked out from the line whenever they are asked for,
// and never stored.

#include <QColor>
#include <QStringList>
#include <map>
#include <vector>

#include "calendar/date_list.h"
#include "platform/db/record.h"

/// The name of a day's field and column: "F_13_12_2026".
QString DayFieldName(Moment day);
/// The title of its column, which the grid wraps: "13 12 26".
QString DayTitle(Moment day);

/// The colour of Saturdays, Sundays and holidays, on their columns' titles and cells.
QColor DayOffColour();
/// The colour under a line's "X": by its state, and by whether its product is released for work.
QColor WorkColour(const Record& line);

/// The days of the list with what the marks need: the shop's holidays and the teams' days off.
class PlanDays {
 public:
  PlanDays() = default;
  /// Every day from the first to the last, both included; none when the first is later.
  PlanDays(Moment firstDay, Moment lastDay, const QString& holidays,
           std::map<Key, DateList> teamDaysOff);

  const std::vector<Moment>& days() const { return days_; }
  /// A Saturday, a Sunday or a holiday.
  bool isDayOff(Moment day) const;

  /// The line's mark for the day: "X" for a working day from the date of its start to the date of
  /// its end with the wait (TIME_END_STARPLAIKS), both included; otherwise "B" for a Saturday, a
  /// Sunday, a holiday or a day off of the line's team (ISKOMANDA); otherwise empty. A team's day
  /// off within the work's span keeps its "X".
  QString mark(const Record& line, Moment day) const;
  /// The line's marks for all of the days, in order.
  QStringList marks(const Record& line) const;

 private:
  /// What the marks need of one line.
  class LineDays {
   public:
    LineDays(const PlanDays& days, const Record& line);
    QString mark(Moment day) const;

   private:
    const PlanDays& days_;
    Moment start_;
    Moment end_;
    const DateList* teamDaysOff_ = nullptr;
  };

  std::vector<Moment> days_;
  DateList holidays_;
  std::map<Key, DateList> teamDaysOff_;
};
