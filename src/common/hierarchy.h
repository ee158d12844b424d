#pragma once

#include <QSet>

#include "common/trees.h"

/// The mode that lists N_AGENTS for the workers' tree: at the top every row with no row under it,
/// then the teams; a member of a team stands both at the top and under its team.
inline constexpr auto kAgentsMode = "ZQ_AGENTS";

struct HierarchyFilter {
  /// Only the rows of this client; 0 for all.
  Key client = 0;
  /// False leaves out the rows whose FLAG_3D is set.
  bool include3D = true;
  /// Lifts the user's limit on stations, when the user may also see them all.
  bool allowAllStations = false;
  /// Keys that are shown already; they are not shown again.
  QSet<Key> shown;
};

/// The rows under `parent` (0 for the top level) in name order, each with the rows under it. A key
/// stands once, so stored parents that loop end the walk; rows that hang under a row not shown are
/// not shown either. N_DEPART is limited to the user's stations. It costs one statement.
Forest LoadHierarchy(const QString& table, Key parent, const HierarchyFilter& filter = {});
