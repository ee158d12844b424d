#include "workers/ui/row_tree.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int kIndent = 19;

}  // namespace

RowTree::RowTree() {
  setHeaderHidden(true);
  setIndentation(kIndent);
  setSelectionMode(SingleSelection);
  setEditTriggers(NoEditTriggers);
  setExpandsOnDoubleClick(false);
}

RowTree::Spot RowTree::spotAt(QPoint point, QTreeWidgetItem** node) const {
  *node = nullptr;
  if (!viewport()->rect().contains(point)) return Spot::Elsewhere;
  QTreeWidgetItem* item = itemAt(point);
  if (!item) return Spot::BelowTheNodes;
  const QRect place = visualItemRect(item);
  const bool onButton = point.x() < place.left() && point.x() >= place.left() - indentation() &&
                        item->childCount() > 0;
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int textEnd = place.left() + 2 * margin + fontMetrics().horizontalAdvance(item->text(0));
  if (onButton || point.x() > textEnd) return Spot::Elsewhere;
  *node = item;
  return Spot::Node;
}

void RowTree::mousePressEvent(QMouseEvent* event) {
  QTreeWidget::mousePressEvent(event);
  pressedAt_ = event->position().toPoint();
  pressed_ = event->button() == Qt::LeftButton && itemAt(pressedAt_) && !selectedItems().isEmpty();
}

void RowTree::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const bool far = (point - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
  if (pressed_ && !dragging_ && (event->buttons() & Qt::LeftButton) && far) {
    dragging_ = true;
    viewport()->setCursor(Qt::DragMoveCursor);
  }
  // While dragging the selection stays on the dragged node.
  if (!dragging_) QTreeWidget::mouseMoveEvent(event);
}

void RowTree::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = false;
  if (!dragging_) return QTreeWidget::mouseReleaseEvent(event);
  // To the tree the button comes up where it went down, so the dragged node stays selected.
  QMouseEvent atStart{event->type(),   pressedAt_,       event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers()};
  QTreeWidget::mouseReleaseEvent(&atStart);
  endDrag(true, event->position().toPoint());
}

void RowTree::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  if (itemAt(event->position().toPoint())) emit chosen();
}

void RowTree::keyPressEvent(QKeyEvent* event) {
  if (dragging_ && event->key() == Qt::Key_Escape) return endDrag(false, {});
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit chosen();
  } else {
    QTreeWidget::keyPressEvent(event);
  }
}

void RowTree::endDrag(bool dropped, QPoint point) {
  dragging_ = false;
  viewport()->unsetCursor();
  emit dragEnded(dropped && viewport()->rect().contains(point), point);
}
