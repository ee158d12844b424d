#pragma once

// The working-time calendar of the whole shop, for the scheduler, the plan window, the terminal
// and work control. It follows the settings' break and holiday texts (WorkBreaks, Holidays) and is
// rebuilt when they change. A break text that cannot be read, and a question that the calendar
// cannot hold, fail with an Error whose text is fit to show.

#include "calendar/non_working_periods.h"
#include "platform/base/value.h"

/// The calendar of the present settings.
NonWorkingPeriods& ShopCalendar();

/// When a work of `length` working time that starts at `StartTime` ends. `StartTime` comes back
/// moved out of the non-working period that it lies in, and callers show or store that moved start:
///
///     Moment start = Now();
///     const Moment end = GetDarbaBeigas(start, FromHours(hours));
///
/// A length of 0 ends at the moved start; an end that falls on the start of a break is that moment.
Moment GetDarbaBeigas(Moment& StartTime, Duration length);

/// Moves `StartTime` past the days off of a worker or a team (N_AGENTS.NESTRADA_DATUMS): while a
/// day that the work would touch is one of them, the work begins on the next day at the same time
/// of day instead, moved out of a break. When the agent has no days-off text, `StartTime` stays
/// exactly as it is, even inside a break; otherwise it also comes back moved out of a break. The
/// caller then takes the end from GetDarbaBeigas.
void GetAgentDarbaBeigas(Key agent, Moment& StartTime, Duration length);

/// The same, for a days-off text that the caller has read already.
void MoveStartPastDaysOff(NonWorkingPeriods& calendar, const DateList& daysOff, Moment& start,
                          Duration length);

/// The working time from one moment to the other; 0 when they are equal or either is kZeroDay (an
/// empty time field), and the plain negative difference when `to` is the earlier. The calendar is
/// the same for every team.
Duration GetWorkingTime(Moment from, Moment to);

/// The clocks' text: "18.03.2026 9:05".
QString GetNowDateTimeText();
