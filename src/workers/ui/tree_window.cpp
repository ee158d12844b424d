#include "workers/ui/tree_window.h"

#include "common/main_form_dati.h"
#include "common/reserved_rows.h"
#include "common/ui/hierarchy_tree.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "workers/tree_rows.h"

TreeWindow::TreeWindow(QWidget* owner, const QString& caption, TreeKind kind)
    : Form(owner, caption), kind_(std::move(kind)) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ToolBar1->setIconSize({24, 24});
  setLayout(Column{ToolBar1, TreeView1});
  layout()->setContentsMargins(4, 4, 4, 4);

  on(TreeView1, &RowTree::chosen, &TreeWindow::TreeView1DblClick);
  on(TreeView1, &RowTree::dragEnded, &TreeWindow::TreeView1EndDrag);

  RepairSelfParented(kind_.table);
}

QToolButton* TreeWindow::addTool(const QString& name, const QString& caption, const QString& icon,
                                 const QString& hint, std::optional<Right> needs) {
  auto* button = New<QToolButton>(name);
  button->setText(caption);
  button->setIcon(Icon(icon));
  button->setToolTip(hint.isEmpty() ? caption : hint);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  button->setMinimumWidth(72);
  ToolBar1->addWidget(button);
  if (needs) restricted_.emplace_back(button, *needs);
  return button;
}

void TreeWindow::FormActivate() {
  if (TreeView1->topLevelItemCount() == 0) fillTree();
  CanEdit = CheckUserRight(kind_.rightCode, Right::Edit);
  CanAdd = CheckUserRight(kind_.rightCode, Right::Add);
  CanDelete = CheckUserRight(kind_.rightCode, Right::Delete);
  for (const auto& [button, right] : restricted_) {
    button->setEnabled(right == Right::Edit ? CanEdit : right == Right::Add ? CanAdd : CanDelete);
  }
  TreeView1->setFocus();
  if (ChosenIsn > 0) SelectNodeByIsn(ChosenIsn);
}

void TreeWindow::fillTree() {
  FillHierarchyTree(kind_.fillMode, TreeView1, 0, 0, kind_.include3D, false);
}

void TreeWindow::refill() {
  TreeView1->clear();
  fillTree();
}

QTreeWidgetItem* TreeWindow::selectedNode() const { return TreeView1->selectedItems().value(0); }

Key TreeWindow::selectedKey() const { return NodeKey(selectedNode()); }

void TreeWindow::select(QTreeWidgetItem* node) {
  TreeView1->setCurrentItem(node);
  if (node) TreeView1->scrollToItem(node);
}

void TreeWindow::SelectNodeByIsn(Key key) {
  if (QTreeWidgetItem* node = FindTreeNodeByIsn(TreeView1, key)) select(node);
}

void TreeWindow::RefreshSelectedNodeText() {
  QTreeWidgetItem* node = selectedNode();
  if (!node) return;
  node->setText(0, Db().value("SELECT GNOS FROM " + kind_.table + " WHERE ISN = :ISN",
                              {{"ISN", NodeKey(node)}})
                       .toText());
}

void TreeWindow::requireRight(Right kind) const {
  RequireTreeRight(kind_.rightCode, kind, kind_.rows);
}

void TreeWindow::checkEditable(Key key) const {
  if (key == kReservedRow) throw Refusal{"Tas ir sistēmas parametrs, labot nevar !!!"};
}

void TreeWindow::checkDeletable(Key key, const QString& hasRowsUnder) const {
  if (key == 0) throw Refusal{"Nav datu, ko dzēst !!!"};
  if (key == kReservedRow) throw Refusal{"Tas ir sistēmas parametrs, dzēst nevar !!!"};
  if (HasRowsUnder(kind_.table, key)) throw Refusal{hasRowsUnder};
}

QString TreeWindow::trimmedText(const QTreeWidgetItem* node) {
  QString text = node ? node->text(0) : QString{};
  while (!text.isEmpty() && text.front() <= ' ') text.remove(0, 1);
  while (!text.isEmpty() && text.back() <= ' ') text.chop(1);
  return text;
}

void TreeWindow::TreeView1DblClick() {
  if (!selectedNode()) return;
  ChosenIsn = selectedKey();
  close();
}

void TreeWindow::TreeView1EndDrag(bool onTree, QPoint point) {
  if (!CanAdd) throw Refusal{kind_.noRightToMove};
  QTreeWidgetItem* dragged = selectedNode();
  if (!onTree || !dragged) return;
  QTreeWidgetItem* target = nullptr;
  const RowTree::Spot spot = TreeView1->spotAt(point, &target);
  if (spot == RowTree::Spot::Elsewhere) return;

  const Key moved = NodeKey(dragged);
  if (spot == RowTree::Spot::BelowTheNodes) {
    const QString name = StoredName(kind_.table, moved);
    if (!Ask(QString{"Vai tiešām vēlaties pārvietot %1 uz pirmo līmeni ?"}.arg(name))) return;
    MoveToTopLevel(kind_.table, moved);
    return placeNode(dragged, nullptr);
  }
  const Key under = NodeKey(target);
  CheckMoveUnder(kind_.table, moved, under);
  const QString name = StoredName(kind_.table, moved);
  if (!Ask(QString{"Vai tiešām vēlaties pārvietot %1 zem %2 ?"}.arg(name, trimmedText(target)))) {
    return;
  }
  MoveUnder(kind_.table, moved, under);
  placeNode(dragged, target);
}

void TreeWindow::placeNode(QTreeWidgetItem* node, QTreeWidgetItem* parent) {
  for (QTreeWidgetItem* above = parent; above; above = above->parent()) {
    if (above == node) {  // the tree is older than the rows: show them as they are now
      const Key key = NodeKey(node);
      refill();
      return SelectNodeByIsn(key);
    }
  }
  QTreeWidgetItem* from = node->parent();
  if (from) {
    from->removeChild(node);
  } else {
    TreeView1->takeTopLevelItem(TreeView1->indexOfTopLevelItem(node));
  }
  if (parent) {
    parent->addChild(node);
  } else {
    TreeView1->addTopLevelItem(node);
  }
  select(node);
}
