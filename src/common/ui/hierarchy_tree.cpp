#include "common/ui/hierarchy_tree.h"

#include <QTreeWidgetItemIterator>

void FillHierarchyTree(const QString& table, QTreeWidget* tree, Key parent, Key client,
                       bool include3D, bool allowAllStations) {
  HierarchyFilter filter{client, include3D, allowAllStations, {}};
  for (QTreeWidgetItemIterator node{tree}; *node; ++node) filter.shown.insert(NodeKey(*node));
  QTreeWidgetItem* above = parent != 0 ? FindTreeNodeByIsn(tree, parent) : nullptr;
  AddTreeNodes(above ? above : tree->invisibleRootItem(), LoadHierarchy(table, parent, filter));
}
