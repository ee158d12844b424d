#include "planning/agent_schedule.h"

#include <algorithm>

namespace {

bool Overlaps(const Span& row, Moment start, Moment end) {
  return (row.start <= start && row.end > start) || (row.end > end && row.start <= end) ||
         (row.start >= start && row.end <= end);
}

}  // namespace

void AgentSchedule::add(Moment start, Moment end) {
  rows_.push_back({start, end});
  ends_.insert(std::ranges::upper_bound(ends_, end), end);
  latestStart_ = std::max(latestStart_.value_or(start), start);
  latestEnd_ = std::max(latestEnd_.value_or(end), end);
  if (end < start) {
    backward_.push_back({start, end});
  } else if (end == start) {
    addPoint(start);
  } else {
    addStretch(start, end);
  }
}

void AgentSchedule::addPoint(Moment moment) {
  const auto after = std::ranges::upper_bound(covered_, moment, {}, &Covered::from);
  if (after != covered_.begin()) {
    Covered& before = *std::prev(after);
    if (moment < before.to || (moment == before.to && before.toIncluded)) return;
    if (moment == before.to) {
      before.toIncluded = true;
      return;
    }
  }
  covered_.insert(after, {moment, moment, true});
}

void AgentSchedule::addStretch(Moment from, Moment to) {
  // Every stretch that overlaps or touches the new one is joined to it.
  const auto first = std::ranges::lower_bound(covered_, from, {}, &Covered::to);
  const auto last = std::ranges::upper_bound(covered_, to, {}, &Covered::from);
  Covered joined{from, to, false};
  if (first != last) {
    const Covered& latest = *std::prev(last);
    joined.from = std::min(from, first->from);
    if (latest.to >= to) {
      joined.to = latest.to;
      joined.toIncluded = latest.toIncluded;
    }
  }
  const auto at = covered_.erase(first, last);
  covered_.insert(at, joined);
}

bool AgentSchedule::IsTeamBusy(Moment start, Moment end) const {
  if (end < start) {
    return std::ranges::any_of(rows_, [&](const Span& row) { return Overlaps(row, start, end); });
  }
  // The first stretch that does not lie wholly before the start.
  auto stretch = std::ranges::lower_bound(covered_, start, {}, &Covered::to);
  if (stretch != covered_.end() && stretch->to == start && !stretch->toIncluded) ++stretch;
  if (stretch != covered_.end() && stretch->from <= end) return true;
  return std::ranges::any_of(backward_, [&](const Span& row) { return Overlaps(row, start, end); });
}

bool AgentSchedule::hasRowAfter(Moment moment) const {
  return (latestStart_ && *latestStart_ > moment) || (latestEnd_ && *latestEnd_ > moment);
}

std::optional<Moment> AgentSchedule::firstEndAfter(Moment moment) const {
  std::optional<Moment> first;
  if (const auto end = std::ranges::upper_bound(ends_, moment); end != ends_.end()) first = *end;
  for (const Span& row : backward_) {
    if (row.start > moment && row.end <= moment) first = std::min(first.value_or(row.end), row.end);
  }
  return first;
}
