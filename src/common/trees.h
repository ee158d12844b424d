#pragma once

#include <set>
#include <vector>

#include "common/key_set.h"
#include "platform/db/record.h"

// The rows of a list such as the goods groups form a tree through ISPARENT, the key of the row
// above; 0 or NULL stands at the top.

struct TreeNode {
  Key key = 0;
  QString text;
  std::vector<TreeNode> children;
};
using Forest = std::vector<TreeNode>;

/// The rows, with ISN, ISPARENT and GNOS, as a tree; each level keeps the order of the rows. A row
/// whose parent is itself or is not among the rows stands at the top, and so does the first row
/// of a loop of parents: every row is shown once.
Forest BuildHierarchy(const std::vector<Record>& rows);

/// Only the nodes with these keys, each with everything below it. A node whose ancestors are left
/// out takes their place.
Forest KeepSubtrees(const Forest& forest, const std::set<Key>& keys);

/// The key and the keys of every node below it; empty when no node has the key.
Keys KeyAndDescendants(const Forest& forest, Key key);
