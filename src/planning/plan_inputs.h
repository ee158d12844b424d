#pragma once

#include <QString>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "calendar/date_list.h"
#include "common/key_set.h"

/// A worker who has time records on a started work, in one team.
struct WorkPerson {
  Key worker = 0;
  /// The team of the records; 1 for none.
  Key team = 1;
};

/// An open work: not accepted, of an active product. The scheduler plans these in their order.
struct OpenWork {
  Key work = 0;
  Key item = 0;
  Key station = 0;
  std::optional<Moment> handedOver;
  Duration hours{};
  std::optional<Moment> sentToControl;
  Duration extraTime{};
  /// The wait after the work before its successors may start, in calendar time or working time.
  Duration wait{};
  bool waitInCalendarTime = false;
  Keys predecessors;
  bool individual = false;
  /// The worker that the work is meant for; 0 for none.
  Key fixedWorker = 0;
  /// 1 not to be assigned; an empty value reads as 0.
  int notToAssign = 0;
  /// The earliest start of its time records, when it has some.
  std::optional<Moment> firstStart;
  /// Who has time records on it, by worker and team.
  std::vector<WorkPerson> people;
};

/// A worker or a team.
struct Agent {
  Key key = 0;
  QString name;
  /// The kinds of work that it can do, as a key set.
  QString skills;
  DateList daysOff;
  /// By key; a team is an agent with members.
  Keys members;
  bool isTeam() const { return !members.empty(); }
};

/// An accepted work that an open work waits for.
struct AcceptedWork {
  std::optional<Moment> acceptedAt;
  Duration wait{};
  bool waitInCalendarTime = false;
  int notToAssign = 0;
};

/// All that a recalculation needs to know, read at its start.
struct PlanInputs {
  /// The moment at which the run began: its present moment, and the stamp of its rows.
  Moment stamp{};
  std::vector<OpenWork> works;
  std::map<Key, Agent> agents;
  std::unordered_map<Key, AcceptedWork> accepted;
};

/// The open works in the order of the plan: by their product's deadline, then their order number,
/// then key. Those whose product, station, work item or work group is missing are left out.
extern const QString kWorkListSql;

/// Reads the inputs in a few statements.
PlanInputs ReadPlanInputs(Moment stamp);
