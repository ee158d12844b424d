#include "platform/ui/dataset_model.h"

#include <QFont>
#include <QTimer>

#include "platform/ui/wiring.h"

namespace {

Value CellOf(const Record& row, const GridColumn& column) {
  if (column.compute) return column.compute(row);
  const auto index = row.fields().find(column.field);
  Q_ASSERT_X(index, "no such field", qPrintable(column.field));
  return index ? row.at(*index) : Value{};
}

Qt::Alignment AlignmentOf(const Record& row, const GridColumn& column) {
  if (column.alignment) return column.alignment;
  const Value::Type type = CellOf(row, column).type();
  return type == Value::Type::Integer || type == Value::Type::Number ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
}

}  // namespace

void DatasetModel::setDataset(Dataset& data, std::vector<GridColumn> columns) {
  beginResetModel();
  if (data_) data_->disconnect(this);
  data_ = &data;
  columns_ = std::move(columns);
  endResetModel();

  connect(&data, &Dataset::aboutToReset, this, [this] {
    beginResetModel();
    failed_ = false;
  });
  connect(&data, &Dataset::reset, this, [this] { endResetModel(); });
  connect(&data, &Dataset::aboutToAddRows, this,
          [this](int first, int count) { beginInsertRows({}, first, first + count - 1); });
  connect(&data, &Dataset::rowsAdded, this, [this] { endInsertRows(); });
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
  return data_ && !parent.isValid() ? data_->rowCount() : 0;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  Record row;
  try {
    row = data_->row(index.row());
  } catch (const std::exception&) {
    // A stretch of a long list that cannot be read is drawn empty; its error is shown once the
    // drawing is done, and once for the list.
    if (!failed_) {
      failed_ = true;
      QTimer::singleShot(0, this, [failure = std::current_exception()] {
        Guarded([&] { std::rethrow_exception(failure); });
      });
    }
    return {};
  }
  const GridColumn& column = columns_[static_cast<size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
      return CellOf(row, column).format(column.mask).remove('\r').replace('\n', ' ');
    case Qt::TextAlignmentRole: return (AlignmentOf(row, column) | Qt::AlignVCenter).toInt();
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::FontRole: return styler_ ? styleOf(row, column, role) : QVariant{};
    default: return {};
  }
}

QVariant DatasetModel::styleOf(const Record& row, const GridColumn& column, int role) const {
  const CellStyle style = styler_(row, column.field);
  if (role == Qt::FontRole) {
    QFont bold;
    bold.setBold(true);
    return style.bold ? bold : QVariant{};
  }
  const QColor color = role == Qt::ForegroundRole ? style.text : style.background;
  return color.isValid() ? color : QVariant{};
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  const GridColumn& column = columns_.at(static_cast<size_t>(section));
  if (role == Qt::BackgroundRole && column.titleColor.isValid()) return column.titleColor;
  return role == Qt::DisplayRole ? QVariant{column.title} : QVariant{};
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const {
  return data_ && !parent.isValid() && data_->canFetchMore();
}

void DatasetModel::fetchMore(const QModelIndex& parent) {
  if (canFetchMore(parent)) Guarded([this] { data_->fetchMore(); });
}
