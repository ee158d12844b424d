#pragma once

#include <QTreeWidget>

/// A tree of rows, whose nodes the user drags onto one another: pressing the left button on a node
/// and moving the mouse starts a drag of that node, which is then the selected one. The tree moves
/// nothing itself; it says where the drag ended.
class RowTree : public QTreeWidget {
  Q_OBJECT

 public:
  RowTree();

  enum class Spot {
    /// On a node's text, or on its indentation.
    Node,
    /// On the empty room below the last node.
    BelowTheNodes,
    /// On a node's expand button, right of its text, or outside the tree.
    Elsewhere,
  };
  /// Where a drop at the point, in the tree's viewport, would land, and on which node.
  Spot spotAt(QPoint point, QTreeWidgetItem** node) const;

 signals:
  /// A drag ended on the tree at the point, or, with `onTree` false, elsewhere or cancelled.
  void dragEnded(bool onTree, QPoint point);
  /// A double click on a node, or Enter.
  void chosen();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void endDrag(bool dropped, QPoint point);

  QPoint pressedAt_;
  bool pressed_ = false;
  bool dragging_ = false;
};
