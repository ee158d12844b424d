#pragma once

#include <QTreeWidget>

#include "common/trees.h"

// A tree view whose nodes stand for rows. Each node carries its row's key.

/// Replaces the tree's nodes, and shows them all.
void FillTree(QTreeWidget* tree, const Forest& forest);
/// Adds the nodes, each with its subtree, after the children of `parent`, collapsed.
void AddTreeNodes(QTreeWidgetItem* parent, const Forest& forest);
QTreeWidgetItem* NewTreeNode(const QString& text, Key key);
/// 0 for no node.
Key NodeKey(const QTreeWidgetItem* node);
/// The first node, in the order of the tree, that carries the key; none when no node does.
QTreeWidgetItem* FindTreeNodeByIsn(const QTreeWidget* tree, Key key);
