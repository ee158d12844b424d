#pragma once

#include <QTableView>

#include "platform/ui/dataset_model.h"

/// A read-only list over a dataset. Its current row and the dataset's follow each other.
class Grid : public QTableView {
  Q_OBJECT

 public:
  Grid();

  /// Shows these columns of the dataset; may be called again with others. A column is never made
  /// narrower than its title, or than the longest word of a title that wraps.
  void setColumns(Dataset& data, std::vector<GridColumn> columns);
  /// The columns in the order, and with the widths, that the user has given them.
  std::vector<GridColumn> columns() const;
  Dataset* dataset() const { return model_->dataset(); }

  void setStyler(CellStyler styler) { model_->setStyler(std::move(styler)); }
  /// Lets the titles wrap onto this many lines.
  void setTitleLines(int lines);
  void allowSeveralRows() { setSelectionMode(ExtendedSelection); }

  /// The selected rows from the top, or else the current one.
  std::vector<Record> selectedRows() const;

  /// The columns' fields, titles, widths and order as a text to store.
  QString layoutText() const;
  /// Takes a stored layout, unless it is unreadable or has other columns than the grid.
  void restoreLayout(const QString& text);

 signals:
  void titleClicked(const QString& field);
  /// A double click or Enter on the current row.
  void rowChosen();
  /// The user came into the grid by a click or by Tab.
  void focused();

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void followDataset();
  int titleWidth(const QString& title) const;

  DatasetModel* model_ = new DatasetModel;
  QMetaObject::Connection following_;
};
