#pragma once

#include "common/hierarchy.h"
#include "common/ui/tree_view.h"

/// Appends the rows under `parent` (0 for the top level) to the tree as LoadHierarchy finds them,
/// leaving out the keys that the tree shows already: at the top level, or else under the first
/// node that carries the parent.
void FillHierarchyTree(const QString& table, QTreeWidget* tree, Key parent, Key client,
                       bool include3D, bool allowAllStations);
