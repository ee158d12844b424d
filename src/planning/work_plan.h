#pragma once

#include <functional>

#include "planning/work_planner.h"

/// How a recalculation reports its progress: first the gauge's maximum, a tenth of the works, then
/// a step after every tenth work and after the last.
struct PlanProgress {
  std::function<void(int maximum)> start;
  std::function<void()> step;
};

/// Rebuilds the work plan, O_ZQ_DARBUPLANS, from scratch: one row for every open work, stamped
/// with the moment at which the run began, and no other row. It is all or nothing: a run that
/// fails leaves the previous plan whole, and the error reaches the caller. The plan window and
/// work control call it as it is; the recalculation window shows its gauge.
void RecalculateWorkPlan(const PlanProgress& progress = {});

/// Writes one plan row of a work, whether it has one already or not.
extern const QString kWritePlanRowSql;

/// Writes the rows as the plan, with the stamp, as part of the caller's unit of work.
void WritePlanRows(const std::vector<PlanRow>& rows, Moment stamp, const PlanProgress& progress);
