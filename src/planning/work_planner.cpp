#include "planning/work_planner.h"

#include <QStringList>
#include <algorithm>

#include "calendar/working_time.h"

namespace {

constexpr int kPeopleWidth = 250;  // O_ZQ_DARBUPLANS.DARBINIEKI

/// The order of the rows tried: by their end, then by their agent.
bool Before(const std::pair<Moment, Key>& a, const std::pair<Moment, Key>& b) { return a < b; }

}  // namespace

std::vector<PlanRow> WorkPlanner::plan() {
  rows_.reserve(inputs_.works.size());
  for (const OpenWork& work : inputs_.works) {
    const bool started = work.firstStart && *work.firstStart > kZeroDay;
    addRow(started ? planStarted(work) : planWaiting(work));
  }
  return std::move(rows_);
}

void WorkPlanner::addRow(const PlanRow& row) {
  rowOfWork_[row.work] = rows_.size();
  rows_.push_back(row);
  scheduleOf(row.team).add(row.start, row.end);
  if (row.fixedWorker != 0) {
    Moment& latest = fixedWorkerEnds_.try_emplace(row.fixedWorker, row.end).first->second;
    latest = std::max(latest, row.end);
  }
}

PlanRow WorkPlanner::planStarted(const OpenWork& work) {
  PlanRow row{.work = work.work,
              .station = work.station,
              .item = work.item,
              .start = *work.firstStart,
              .notToAssign = work.notToAssign};
  // A refused work ends its extra time after it was sent to control.
  const bool extra = work.extraTime > 0ms && work.sentToControl;
  Moment from = extra ? *work.sentToControl : *work.firstStart;
  row.end = calendar_.endOfWork(from, extra ? work.extraTime : work.hours);
  row.endWithWait = endWithWait(work, row.end);

  QStringList names;
  for (const WorkPerson& person : work.people) {
    if (const Agent* worker = agent(person.worker)) names << worker->name;
    row.team = person.team > 1 ? person.team : person.worker;
  }
  row.people = names.join(',').left(kPeopleWidth);
  return row;
}

PlanRow WorkPlanner::planWaiting(const OpenWork& work) {
  const Moment now = inputs_.stamp;
  Moment earliest = work.handedOver && *work.handedOver > now ? *work.handedOver : now;
  int notToAssign = work.notToAssign;
  waitForPredecessors(work, earliest, notToAssign);
  const Moment defaultEnd = calendar_.endOfWork(earliest, work.hours);

  Choice choice;
  Key fixedWorker = 0;
  if (notToAssign == 1 || notToAssign == 2) {
    choice = {1, earliest, defaultEnd};
  } else if (work.fixedWorker != 0) {
    fixedWorker = work.fixedWorker;
    choice = {fixedWorker, earliest, defaultEnd};
    const auto latest = fixedWorkerEnds_.find(fixedWorker);
    if (latest != fixedWorkerEnds_.end() && latest->second > earliest) {
      choice.start = latest->second;
      choice.end = calendar_.endOfWork(choice.start, work.hours);
    }
  } else {
    choice = searchTeam(work, earliest);
    if (choice.team == 0) choice.end = defaultEnd;
  }

  PlanRow row{.work = work.work,
              .station = work.station,
              .item = work.item,
              .team = std::max(choice.team, 1),
              .start = choice.start,
              .end = choice.end,
              .endWithWait = endWithWait(work, choice.end),
              .notToAssign = notToAssign,
              .fixedWorker = fixedWorker};
  if (choice.team > 0) row.people = peopleOf(work, choice, notToAssign);
  return row;
}

void WorkPlanner::waitForPredecessors(const OpenWork& work, Moment& earliest, int& notToAssign) {
  const int own = notToAssign;
  const auto freeze = [&](int theirs) {
    if (theirs > 0 && own == 0) notToAssign = 2;
  };
  for (const Key key : work.predecessors) {
    if (const auto planned = rowOfWork_.find(key); planned != rowOfWork_.end()) {
      const PlanRow& row = rows_[planned->second];
      freeze(row.notToAssign);
      earliest = std::max(earliest, row.endWithWait);
    } else if (const auto done = inputs_.accepted.find(key); done != inputs_.accepted.end()) {
      const AcceptedWork& accepted = done->second;
      freeze(accepted.notToAssign);
      if (!accepted.acceptedAt) continue;  // a state set by hand holds nothing back
      Moment from = *accepted.acceptedAt;
      const Moment ready = accepted.waitInCalendarTime ? from + accepted.wait
                                                       : calendar_.endOfWork(from, accepted.wait);
      earliest = std::max(earliest, ready);
    }
  }
}

Moment WorkPlanner::endWithWait(const OpenWork& work, Moment end) {
  if (work.waitInCalendarTime) return end + work.wait;
  return calendar_.endOfWork(end, work.wait);
}

QString WorkPlanner::peopleOf(const OpenWork& work, const Choice& choice, int notToAssign) const {
  if (notToAssign == 2) return "Iesaldēts";
  if (notToAssign == 1) return "Nepiešķirts";
  const Agent* chosen = agent(choice.team);
  if (!chosen) return {};
  if (work.individual || work.fixedWorker != 0) return chosen->name.left(kPeopleWidth);
  QStringList names;
  for (const Key member : chosen->members) names << agent(member)->name;
  return names.join(',').left(kPeopleWidth);
}

WorkPlanner::Choice WorkPlanner::searchTeam(const OpenWork& work, Moment earliest) {
  const Duration length = work.hours;
  const std::vector<const Agent*>& skilled = agentsWith(work.item);

  // An agent of the work's kind with nothing planned from the earliest start on takes it at once.
  std::vector<const Agent*> planned;
  for (const Agent* candidate : skilled) {
    if (scheduleOf(candidate->key).hasRowAfter(earliest)) {
      planned.push_back(candidate);
    } else if (candidate->isTeam() != work.individual) {
      Moment start = earliest;
      const Moment end = calendar_.endOfWork(start, length);
      return {candidate->key, start, end};
    }
  }

  // Else the first agent, by its first planned end, that is free at the earliest start.
  std::optional<std::pair<Moment, Key>> firstFree;
  Choice atEarliest;
  for (const Agent* candidate : planned) {
    const Span span = spanAfter(*candidate, earliest, length);
    if (scheduleOf(candidate->key).IsTeamBusy(span.start, span.end)) continue;
    const std::pair order{*scheduleOf(candidate->key).firstEndAfter(earliest), candidate->key};
    if (!firstFree || Before(order, *firstFree)) {
      firstFree = order;
      atEarliest = {candidate->key, span.start, span.end};
    }
  }
  if (firstFree) return atEarliest;

  // Else right after a planned work: the first that fits in the order of the works' ends, unless
  // a later one would finish before that one starts.
  std::optional<Try> first;
  for (const Agent* candidate : planned) {
    const auto found = firstFreeAfter(*candidate, earliest, length);
    if (found && (!first || Before({found->after, found->agent}, {first->after, first->agent}))) {
      first = found;
    }
  }
  if (!first) return {};
  Choice chosen{first->agent, first->span.start, first->span.end};

  std::vector<std::pair<Moment, Key>> later;
  for (const Agent* candidate : planned) {
    const auto& ends = scheduleOf(candidate->key).ends();
    const bool comesAfter = candidate->key > first->agent;
    auto end = comesAfter ? std::ranges::lower_bound(ends, first->after)
                          : std::ranges::upper_bound(ends, first->after);
    for (; end != ends.end() && *end < chosen.start; ++end)
      later.emplace_back(*end, candidate->key);
  }
  std::ranges::sort(later);
  later.erase(std::unique(later.begin(), later.end()), later.end());
  for (const auto& [after, key] : later) {
    if (after >= chosen.start) break;
    const Span span = spanAfter(*agent(key), after, length);
    if (span.end < chosen.start && !scheduleOf(key).IsTeamBusy(span.start, span.end)) {
      chosen = {key, span.start, span.end};
    }
  }
  return chosen;
}

std::optional<WorkPlanner::Try> WorkPlanner::firstFreeAfter(const Agent& agent, Moment earliest,
                                                            Duration length) {
  const AgentSchedule& schedule = scheduleOf(agent.key);
  const auto& ends = schedule.ends();
  const auto tryAfter = [&](Moment after) -> std::optional<Try> {
    const Span span = spanAfter(agent, after, length);
    if (span.end >= kOpenEnd || schedule.IsTeamBusy(span.start, span.end)) return std::nullopt;
    return Try{agent.key, after, span};
  };
  const auto tryEach = [&](auto from, auto to) -> std::optional<Try> {
    for (auto end = from; end != to; ++end) {
      if (end != from && *end == *std::prev(end)) continue;
      if (auto found = tryAfter(*end)) return found;
    }
    return std::nullopt;
  };
  if (length < 0ms || schedule.hasBackwardRows()) {
    return tryEach(std::ranges::upper_bound(ends, earliest), ends.end());
  }

  // A row's end lies in the covered stretch of its row. A work placed after it is blocked by that
  // stretch unless its start leaves the stretch, and by the next one unless it fits in between.
  const auto& covered = schedule.covered();
  for (auto stretch = std::ranges::upper_bound(covered, earliest, {}, &AgentSchedule::Covered::to);
       stretch != covered.end(); ++stretch) {
    const auto first = std::ranges::lower_bound(ends, std::max(stretch->from, earliest + 1ms));
    const auto last = std::ranges::upper_bound(ends, stretch->to);
    if (first == last) continue;

    Moment latestStart = plainStartAfter(agent, stretch->to);
    Moment latestEnd = latestStart;
    latestEnd = calendar_.endOfWork(latestEnd, length);
    if (agent.daysOff.anyFrom(*first, DayOf(latestEnd))) {
      if (auto found = tryEach(first, last)) return found;
      continue;
    }
    const auto next = std::next(stretch);
    if (next != covered.end() && latestStart < next->from && next->from - stretch->to <= length) {
      continue;
    }
    const auto leaves = [&](Moment after) {
      const Moment start = plainStartAfter(agent, after);
      return stretch->toIncluded ? start > stretch->to : start >= stretch->to;
    };
    auto end = std::partition_point(first, last, [&](Moment after) { return !leaves(after); });
    std::optional<Moment> triedStart;
    for (; end != last; ++end) {
      const Moment start = plainStartAfter(agent, *end);
      if (start == triedStart) continue;  // the same span as the one before
      triedStart = start;
      if (auto found = tryAfter(*end)) return found;
    }
  }
  return std::nullopt;
}

Span WorkPlanner::spanAfter(const Agent& agent, Moment after, Duration length) {
  Moment start = after;
  MoveStartPastDaysOff(calendar_, agent.daysOff, start, length);
  const Moment end = calendar_.endOfWork(start, length);
  return {start, end};
}

Moment WorkPlanner::plainStartAfter(const Agent& agent, Moment after) {
  const Moment start = calendar_.movedOutOfPeriod(after);
  // With a days-off text the start is moved out of a break twice, once before the days are tested.
  return agent.daysOff.isEmptyText() ? start : calendar_.movedOutOfPeriod(start);
}

const Agent* WorkPlanner::agent(Key key) const {
  const auto found = inputs_.agents.find(key);
  return found == inputs_.agents.end() ? nullptr : &found->second;
}

const std::vector<const Agent*>& WorkPlanner::agentsWith(Key item) {
  const auto [found, isNew] = skilled_.try_emplace(item);
  if (isNew) {
    const QString skill = '|' + QString::number(item) + '|';
    for (const auto& [key, candidate] : inputs_.agents) {
      if (candidate.skills.contains(skill, Qt::CaseInsensitive))
        found->second.push_back(&candidate);
    }
  }
  return found->second;
}
