#include "common/ui/tree_view.h"

#include <QTreeWidgetItemIterator>

void FillTree(QTreeWidget* tree, const Forest& forest) {
  const QSignalBlocker quiet{tree};
  tree->clear();
  AddTreeNodes(tree->invisibleRootItem(), forest);
  tree->expandAll();
}

void AddTreeNodes(QTreeWidgetItem* parent, const Forest& forest) {
  for (const TreeNode& row : forest) {
    QTreeWidgetItem* node = NewTreeNode(row.text, row.key);
    parent->addChild(node);
    AddTreeNodes(node, row.children);
  }
}

QTreeWidgetItem* NewTreeNode(const QString& text, Key key) {
  auto* node = new QTreeWidgetItem{QStringList{text}};
  node->setData(0, Qt::UserRole, key);
  return node;
}

Key NodeKey(const QTreeWidgetItem* node) { return node ? node->data(0, Qt::UserRole).toInt() : 0; }

QTreeWidgetItem* FindTreeNodeByIsn(const QTreeWidget* tree, Key key) {
  for (QTreeWidgetItemIterator node{const_cast<QTreeWidget*>(tree)}; *node; ++node) {
    if (NodeKey(*node) == key) return *node;
  }
  return nullptr;
}
