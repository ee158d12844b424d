#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <functional>
#include <vector>

#include "platform/data/dataset.h"

struct GridColumn {
  QString field;
  QString title;
  int width = 100;
  /// For Value::format.
  QString mask;
  /// Left unset, numbers stand to the right and the rest to the left.
  Qt::Alignment alignment;
  /// Works the cell out from its row when it is drawn; `field` is then only the column's name.
  std::function<Value(const Record&)> compute;
  /// Under the title; invalid for the usual.
  QColor titleColor;
};

/// How a cell differs from the usual. An invalid colour is the usual one.
struct CellStyle {
  QColor text;
  QColor background;
  bool bold = false;
};
using CellStyler = std::function<CellStyle(const Record& row, const QString& field)>;

/// Chosen columns of a dataset as a read-only table model.
class DatasetModel : public QAbstractTableModel {
 public:
  void setDataset(Dataset& data, std::vector<GridColumn> columns);
  Dataset* dataset() const { return data_; }
  const std::vector<GridColumn>& columns() const { return columns_; }
  void setStyler(CellStyler styler) { styler_ = std::move(styler); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  QVariant styleOf(const Record& row, const GridColumn& column, int role) const;

  QPointer<Dataset> data_;
  std::vector<GridColumn> columns_;
  CellStyler styler_;
  mutable bool failed_ = false;
};
