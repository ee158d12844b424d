#pragma once

#include "planning/plan_days.h"
#include "platform/data/dataset.h"

inline constexpr auto kPlanSheetFile = "DarbuPlans.XLSX";

/// Writes the plan's list as it stands into "DarbuPlans.XLSX" in the export folder: a line for each
/// worker named in each list line ("Nav" for a line without workers), with the line's team on its
/// first line only, and a column for each day that holds the line's mark, or "B" on the worker's
/// own day off. Returns the file's path, or nothing when it was not written: the writer has said
/// why.
QString ExportPlanList(const Dataset& list, const PlanDays& days);
