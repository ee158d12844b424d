#pragma once

// The list of the work-plan window: a line for each planned work of an active product that is not
// accepted, with its station, product, work, hours, people, team, start and end, and whether the
// base store holds its materials.

#include <optional>

#include "dialogs/selection.h"
#include "planning/plan_days.h"

/// What the list is narrowed to. Everything is optional.
struct PlanFilter {
  /// The choices of the selection dialog's pages.
  Selection stations, workers, teams, works, workGroups, products;
  /// A work's hours, its number of workers and its man-hours, each exactly this.
  std::optional<double> hours, workerCount, manHours;

  /// Which moment of a plan row the dates apply to.
  enum class Dates { All, ByStart, ByEnd };
  Dates dates = Dates::All;
  /// From 00:00 of the first day up to and including 00:00 of the second.
  Moment from = kZeroDay, to = kZeroDay;
};

/// The lines, in the order of the product's deadline, the product's name and the line's start,
/// and the days that they span.
struct PlanList {
  FieldList fields;
  std::vector<std::vector<Value>> lines;
  PlanDays days;
};

/// Reads the plan as it is now; a work that has begun shows its first real start, and the end that
/// its hours give from there over the working-time calendar, but not before now.
PlanList ReadPlanList(const PlanFilter& filter);

/// The materials status of a line: "IR" when the base store holds what the work needs, "NAV" when
/// it does not, and "---" without stock control or a base store.
inline constexpr auto kMaterialsThere = "IR";
inline constexpr auto kMaterialsShort = "NAV";
inline constexpr auto kMaterialsUnknown = "---";
