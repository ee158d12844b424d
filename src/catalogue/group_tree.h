#pragma once

#include "common/trees.h"

/// The goods groups that the logged-in user may see, as a tree in the order of their names: those
/// whose keys the user's group list (O_USERS.PRGRUPAS) names, with the groups below them, or all
/// of them when the list names none.
Forest VisibleGoodsGroups();

/// Every goods group, with ISN, ISPARENT and GNOS, in the order of their names.
std::vector<Record> GoodsGroupRows();
