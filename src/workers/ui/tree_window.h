#pragma once

#include <QToolBar>
#include <QToolButton>
#include <optional>

#include "common/rights.h"
#include "platform/base/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "workers/ui/row_tree.h"

/// What sets one tree window apart from its twin.
struct TreeKind {
  QString table;
  QString rightCode;
  /// How FillHierarchyTree lists the rows.
  QString fillMode;
  bool include3D = true;
  /// The end of a drag tells a user who may not add rows this.
  QString noRightToMove;
  /// The rows as a refusal names them, such as "aģentus".
  QString rows;
};

/// What the two tree windows, of workers and teams and of stations, have in common: a tool bar
/// over a tree that is loaded once and then changed node by node, the rights, the choice of a row,
/// and moving a row under another one by dragging its node.
class TreeWindow : public Form {
 public:
  /// The key of the node last chosen by a double click or Enter; selected again at every
  /// activation.
  Key ChosenIsn = 0;
  bool CanEdit = false;
  bool CanAdd = false;
  bool CanDelete = false;

 protected:
  TreeWindow(QWidget* owner, const QString& caption, TreeKind kind);

  /// A button of the tool bar, enabled only for a user who holds the right, when one is named.
  QToolButton* addTool(const QString& name, const QString& caption, const QString& icon,
                       const QString& hint, std::optional<Right> needs = std::nullopt);

  void FormActivate() override;
  virtual void fillTree();
  /// Empties the tree and loads it again.
  void refill();

  QTreeWidgetItem* selectedNode() const;
  /// 0 when no node is selected.
  Key selectedKey() const;
  void select(QTreeWidgetItem* node);
  void SelectNodeByIsn(Key key);
  /// Shows the selected row's name as it is stored now.
  void RefreshSelectedNodeText();

  /// Refuses a command unless the user holds the right of the tree's code.
  void requireRight(Right kind) const;

  /// The refusals that edit and delete share: a missing node and the reserved row.
  void checkEditable(Key key) const;
  void checkDeletable(Key key, const QString& hasRowsUnder) const;

  /// The node's text without blanks and control characters at its ends.
  static QString trimmedText(const QTreeWidgetItem* node);

  const TreeKind kind_;
  QToolBar* ToolBar1 = new QToolBar;
  RowTree* TreeView1 = New<RowTree>("TreeView1");

 private:
  void TreeView1DblClick();
  void TreeView1EndDrag(bool onTree, QPoint point);
  /// Shows a moved row's node in its new place: under `parent`, or at the end of the top level.
  void placeNode(QTreeWidgetItem* node, QTreeWidgetItem* parent);

  std::vector<std::pair<QToolButton*, Right>> restricted_;
};
