#include "calendar/non_working_periods.h"

#include <algorithm>

#include "platform/base/error.h"

namespace {

/// How many days the table grows by when a walk runs off its end.
constexpr Days kMoreDays{31};

}  // namespace

template <class Question>
auto NonWorkingPeriods::withRoom(Moment asked, Question question) -> decltype(question()) {
  const auto forget = [this] {
    periods_.clear();
    firstDay_ = endDay_ = {};
  };
  try {
    return question();
  } catch (const Full&) {
    forget();  // the days that earlier questions filled, which this one may not need
  }
  try {
    return question();
  } catch (const Full&) {
    forget();
    overflow(asked);
  }
}

void NonWorkingPeriods::overflow(Moment asked) {
  throw Error{"Periods par lielu darba laika sadalē (GetDarbaBeigas)!!! StartTime=" +
              DateText(asked)};
}

Moment NonWorkingPeriods::endOfWork(Moment& start, Duration length) {
  const Moment asked = start;
  if (length > 0ms && hours_.coversEveryDay()) overflow(asked);
  return withRoom(asked, [&] {
    const Moment moved = moveOut(start);
    const Moment end = walk(moved, length);
    start = moved;
    return end;
  });
}

Moment NonWorkingPeriods::movedOutOfPeriod(Moment start) {
  return withRoom(start, [&] { return moveOut(start); });
}

Duration NonWorkingPeriods::workingTime(Moment from, Moment to) {
  if (from == to || from == kZeroDay || to == kZeroDay) return 0ms;
  if (to < from) return to - from;
  return withRoom(from, [&] {
    ExtendNonWorkingPeriods(from, to);
    Duration time = to - from;
    auto period = std::ranges::upper_bound(periods_, from, {}, &NonWorkingPeriod::PeriodStart);
    if (period != periods_.begin()) --period;  // it may hold `from`
    for (; period != periods_.end() && period->PeriodStart < to; ++period) {
      const Moment overlapStart = std::max(period->PeriodStart, from);
      const Moment overlapEnd = std::min(period->PeriodEnd, to);
      if (overlapStart < overlapEnd) time -= overlapEnd - overlapStart;
    }
    return time;
  });
}

void NonWorkingPeriods::ExtendNonWorkingPeriods(Moment firstDay, Moment lastDay) {
  firstDay = DayOf(firstDay);
  const Moment endDay = DayOf(lastDay) + Days{1};
  if (firstDay_ == endDay_) {
    periods_ = periodsOfDays(firstDay, endDay);
    firstDay_ = firstDay;
    endDay_ = endDay;
    return;
  }
  if (firstDay < firstDay_) {
    const std::vector<NonWorkingPeriod> earlier = periodsOfDays(firstDay, firstDay_);
    periods_.insert(periods_.begin(), earlier.begin(), earlier.end());
    firstDay_ = firstDay;
  }
  if (endDay > endDay_) {
    const std::vector<NonWorkingPeriod> later = periodsOfDays(endDay_, endDay);
    periods_.insert(periods_.end(), later.begin(), later.end());
    endDay_ = endDay;
  }
}

std::vector<NonWorkingPeriod> NonWorkingPeriods::periodsOfDays(Moment firstDay,
                                                               Moment endDay) const {
  std::vector<NonWorkingPeriod> periods;
  for (Moment day = firstDay; day < endDay; day += Days{1}) {
    hours_.appendPeriods(day, periods);
    if (periods_.size() + periods.size() > kMostPeriods) throw Full{};
  }
  return periods;
}

Moment NonWorkingPeriods::moveOut(Moment start) {
  ExtendNonWorkingPeriods(start, start);
  const auto after = std::ranges::upper_bound(periods_, start, {}, &NonWorkingPeriod::PeriodStart);
  if (after == periods_.begin()) return start;
  const auto holder = static_cast<size_t>(after - periods_.begin()) - 1;
  if (periods_[holder].PeriodEnd <= start) return start;

  Moment moved = periods_[holder].PeriodEnd;
  if (moved >= endDay_)
    ExtendNonWorkingPeriods(moved, moved);  // the next period may begin at the next midnight
  if (holder + 1 < periods_.size() && periods_[holder + 1].PeriodStart == moved) {
    moved = periods_[holder + 1].PeriodEnd;
  }
  return moved;
}

Moment NonWorkingPeriods::walk(Moment from, Duration length) {
  Moment reached = from;
  Duration left = length;
  for (size_t next = firstFrom(reached);;) {
    const NonWorkingPeriod period = periods_[next];
    if (reached + left <= period.PeriodStart) return reached + left;
    left -= period.PeriodStart - reached;
    reached = period.PeriodEnd;
    if (++next == periods_.size()) next = firstFrom(reached);
  }
}

size_t NonWorkingPeriods::firstFrom(Moment moment) {
  ExtendNonWorkingPeriods(moment, moment);
  const auto first = std::ranges::lower_bound(periods_, moment, {}, &NonWorkingPeriod::PeriodStart);
  const auto index = static_cast<size_t>(first - periods_.begin());
  // A week always holds a Saturday, so a few more days hold a period.
  while (index == periods_.size()) ExtendNonWorkingPeriods(endDay_, endDay_ + kMoreDays - Days{1});
  return index;
}
