#include "platform/ui/grid.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/ui/wiring.h"

namespace {

/// A row's colour carries meaning, so it stays when the row is selected.
class KeepTextColor : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->palette.setColor(QPalette::HighlightedText, option->palette.color(QPalette::Text));
    option->palette.setColor(QPalette::Highlight, QColor{0xB8, 0xD6, 0xF2});
  }
};

}  // namespace

Grid::Grid() {
  model_->setParent(this);
  setModel(model_);
  setItemDelegate(new KeepTextColor{this});
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setHorizontalScrollMode(ScrollPerPixel);
  setTabKeyNavigation(false);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setMinimumSectionSize(12);
  horizontalHeader()->setSectionsMovable(true);
  horizontalHeader()->setHighlightSections(false);

  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    emit titleClicked(QString{model_->columns().at(static_cast<size_t>(column)).field});
  });
  connect(this, &Grid::doubleClicked, this, &Grid::rowChosen);
}

void Grid::setColumns(Dataset& data, std::vector<GridColumn> columns) {
  model_->setDataset(data, std::move(columns));
  QHeaderView& header = *horizontalHeader();
  for (int index = 0; const GridColumn& column : model_->columns()) {
    header.moveSection(header.visualIndex(index), index);
    header.resizeSection(index++, std::max(column.width, titleWidth(column.title)));
  }
  disconnect(following_);
  following_ = connect(&data, &Dataset::currentChanged, this, &Grid::followDataset);
  followDataset();
}

std::vector<GridColumn> Grid::columns() const {
  std::vector<GridColumn> shown;
  for (int position = 0; position < model_->columnCount(); ++position) {
    const int index = horizontalHeader()->logicalIndex(position);
    shown.push_back(model_->columns().at(static_cast<size_t>(index)));
    shown.back().width = columnWidth(index);
  }
  return shown;
}

int Grid::titleWidth(const QString& title) const {
  const QHeaderView& header = *horizontalHeader();
  const bool wraps = (header.defaultAlignment() & Qt::TextWordWrap) != 0;
  int widest = 0;
  for (const QString& word : wraps ? title.split(' ') : QStringList{title}) {
    widest = std::max(widest, header.fontMetrics().horizontalAdvance(word));
  }
  return widest + 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
}

void Grid::setTitleLines(int lines) {
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment{Qt::TextWordWrap});
  horizontalHeader()->setFixedHeight(lines * fontMetrics().lineSpacing() + 8);
}

std::vector<Record> Grid::selectedRows() const {
  std::set<int> indexes;
  for (const QModelIndex& index : selectionModel()->selectedRows()) indexes.insert(index.row());
  if (indexes.empty() && dataset() && !dataset()->isEmpty()) indexes.insert(dataset()->position());
  std::vector<Record> rows;
  rows.reserve(indexes.size());
  for (const int index : indexes) rows.push_back(dataset()->row(index));
  return rows;
}

QString Grid::layoutText() const {
  QJsonArray layout;
  for (const GridColumn& column : columns()) {
    layout << QJsonObject{
        {"field", column.field}, {"title", column.title}, {"width", column.width}};
  }
  return QJsonDocument{layout}.toJson(QJsonDocument::Compact);
}

void Grid::restoreLayout(const QString& text) {
  std::vector<GridColumn> unplaced = columns();
  std::vector<GridColumn> restored;
  for (const QJsonValue stored : QJsonDocument::fromJson(text.toUtf8()).array()) {
    const auto column = std::ranges::find(unplaced, stored["field"].toString(), &GridColumn::field);
    if (column == unplaced.end()) return;
    column->title = stored["title"].toString(column->title);
    if (stored["width"].toInt() > 0) column->width = stored["width"].toInt();
    restored.push_back(*column);
    unplaced.erase(column);
  }
  if (unplaced.empty() && dataset()) setColumns(*dataset(), std::move(restored));
}

void Grid::followDataset() {
  viewport()->update();  // the current row's values may be new
  const int row = dataset()->position();
  if (row == currentIndex().row()) return;
  const int column = currentIndex().isValid() ? currentIndex().column() : std::max(columnAt(0), 0);
  selectionModel()->setCurrentIndex(
      model_->index(row, column), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (current.isValid() && dataset() && current.row() != dataset()->position()) {
    dataset()->moveTo(current.row());
  }
}

void Grid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // Qt also passes the focus on when the focused button is disabled; that is not the user's doing.
  if (event->reason() == Qt::MouseFocusReason) emit focused();
}

void Grid::keyReleaseEvent(QKeyEvent* event) {
  // A Tab is pressed in the control that is left, and released in the one that it leads to.
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    if (!event->modifiers().testFlag(Qt::AltModifier)) emit focused();
  }
  QTableView::keyReleaseEvent(event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit rowChosen();
  } else if (event->key() == Qt::Key_End && event->modifiers() == Qt::ControlModifier) {
    // The last row of the list, not of the rows fetched so far.
    if (dataset()) Guarded([this] { dataset()->fetchAll(); });
    QTableView::keyPressEvent(event);
  } else {
    QTableView::keyPressEvent(event);
  }
}
