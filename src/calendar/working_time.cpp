#include "calendar/working_time.h"

#include <memory>

#include "common/main_form_dati.h"
#include "platform/seat/clock.h"

NonWorkingPeriods& ShopCalendar() {
  static std::unique_ptr<NonWorkingPeriods> calendar;
  static QString breaks;
  static QString holidays;
  if (!calendar || breaks != MainFormDati->WorkBreaks || holidays != MainFormDati->Holidays) {
    calendar.reset();  // a text that cannot be read leaves no calendar behind
    calendar = std::make_unique<NonWorkingPeriods>(
        ShopHours{MainFormDati->WorkBreaks, MainFormDati->Holidays});
    breaks = MainFormDati->WorkBreaks;
    holidays = MainFormDati->Holidays;
  }
  return *calendar;
}

Moment GetDarbaBeigas(Moment& StartTime, Duration length) {
  return ShopCalendar().endOfWork(StartTime, length);
}

void GetAgentDarbaBeigas(Key agent, Moment& StartTime, Duration length) {
  const Record row = Db().row(
      "SELECT N_AGENTS.ISN, N_AGENTS.NESTRADA_DATUMS FROM N_AGENTS WHERE N_AGENTS.ISN = :ISN",
      {{"ISN", agent}});
  MoveStartPastDaysOff(ShopCalendar(), DateList{row["NESTRADA_DATUMS"].toText()}, StartTime,
                       length);
}

void MoveStartPastDaysOff(NonWorkingPeriods& calendar, const DateList& daysOff, Moment& start,
                          Duration length) {
  if (daysOff.isEmptyText()) return;
  Moment probe = start;
  Moment end = calendar.endOfWork(start, length);
  // Every day that the work touches, its last one too.
  for (Moment day = DayOf(probe); day <= DayOf(end);) {
    if (!daysOff.contains(day)) {
      day += Days{1};
      continue;
    }
    probe = day + Days{1} + TimeOfDay(probe);
    end = calendar.endOfWork(probe, length);
    start = probe;
    day = DayOf(probe);
  }
}

Duration GetWorkingTime(Moment from, Moment to) { return ShopCalendar().workingTime(from, to); }

QString GetNowDateTimeText() {
  const Moment now = Now();
  return DateText(now) + ' ' + HoursMinutesText(TimeOfDay(now));
}
