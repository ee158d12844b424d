#include "common/ui/tree_view.h"

#include <QTreeWidgetItemIterator>

namespace {

void AddNodes(QTreeWidgetItem* parent, const Forest& level) {
  for (const TreeNode& row : level) {
    auto* node = new QTreeWidgetItem{parent, {row.text}};
    node->setData(0, Qt::UserRole, row.key);
    AddNodes(node, row.children);
  }
}

}  // namespace

void FillTree(QTreeWidget* tree, const Forest& forest) {
  const QSignalBlocker quiet{tree};
  tree->clear();
  AddNodes(tree->invisibleRootItem(), forest);
  tree->expandAll();
}

Key NodeKey(const QTreeWidgetItem* node) { return node ? node->data(0, Qt::UserRole).toInt() : 0; }

QTreeWidgetItem* FindTreeNodeByIsn(const QTreeWidget* tree, Key key) {
  for (QTreeWidgetItemIterator node{const_cast<QTreeWidget*>(tree)}; *node; ++node) {
    if (NodeKey(*node) == key) return *node;
  }
  return nullptr;
}
