#pragma once

#include <unordered_map>

#include "calendar/non_working_periods.h"
#include "planning/agent_schedule.h"
#include "planning/plan_inputs.h"

/// Values of O_ZQ_DARBUPLANS.NEPIESKIRT_DARBU.
enum class Assignment {
  Normal = 0,
  NotToAssign = 1,
  /// Held behind a predecessor that is not to be assigned.
  Frozen = 2,
};

/// One row of the work plan, O_ZQ_DARBUPLANS.
struct PlanRow {
  Key work = 0;
  Key station = 0;
  Key item = 0;
  /// The team or lone worker; 1 for nobody.
  Key team = 1;
  Moment start{};
  Moment end{};
  /// From when the work's successors may start.
  Moment endWithWait{};
  QString people;
  int notToAssign = 0;
  /// The worker that the work was meant for and is planned for; 0 for none.
  Key fixedWorker = 0;
};

/// The start of a work that no team can take.
inline constexpr Moment kOpenEnd = MakeDay(3000, 12, 31);

/// Lays the open works, in their order, over the calendar and the teams, in memory. A started work
/// keeps its real start and people; another one starts when its product is handed over, its
/// predecessors are done and a team that can do it is free, and goes to that team.
class WorkPlanner {
 public:
  WorkPlanner(const PlanInputs& inputs, NonWorkingPeriods& calendar)
      : inputs_(inputs), calendar_(calendar) {}

  /// The plan's rows, in the order of the works.
  std::vector<PlanRow> plan();

 private:
  struct Choice {
    Key team = 0;
    Moment start = kOpenEnd;
    Moment end{};
  };
  struct Try {
    Key agent = 0;
    Moment after{};
    Span span;
  };

  PlanRow planStarted(const OpenWork& work);
  PlanRow planWaiting(const OpenWork& work);
  /// Moves the earliest start past the predecessors, and freezes the work behind them.
  void waitForPredecessors(const OpenWork& work, Moment& earliest, int& notToAssign);
  Choice searchTeam(const OpenWork& work, Moment earliest);
  /// The agent's first row end after the moment right after which the work fits.
  std::optional<Try> firstFreeAfter(const Agent& agent, Moment earliest, Duration length);
  /// Where a work placed right after the moment would lie for the agent.
  Span spanAfter(const Agent& agent, Moment after, Duration length);
  /// The start of such a span when the agent's days off do not come into it.
  Moment plainStartAfter(const Agent& agent, Moment after);
  Moment endWithWait(const OpenWork& work, Moment end);
  QString peopleOf(const OpenWork& work, const Choice& choice, int notToAssign) const;
  void addRow(const PlanRow& row);

  const Agent* agent(Key key) const;
  const std::vector<const Agent*>& agentsWith(Key item);
  AgentSchedule& scheduleOf(Key agent) { return schedules_[agent]; }

  const PlanInputs& inputs_;
  NonWorkingPeriods& calendar_;
  std::vector<PlanRow> rows_;
  std::unordered_map<Key, size_t> rowOfWork_;
  std::unordered_map<Key, AgentSchedule> schedules_;
  /// The latest end of the rows planned for each fixed worker.
  std::unordered_map<Key, Moment> fixedWorkerEnds_;
  std::unordered_map<Key, std::vector<const Agent*>> skilled_;
};
