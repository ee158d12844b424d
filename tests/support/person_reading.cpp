// What a person sees in a window.

#include <cxxabi.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTableView>

#include "support/cut_captions.h"
#include "support/folders.h"
#include "support/person.h"
#include "support/seat_test.h"

namespace {

QAbstractItemModel& Fetched(QAbstractItemModel* model) {
  while (model->canFetchMore({})) model->fetchMore({});
  return *model;
}

QStringList Lines(const QAbstractItemModel& model, const QModelIndex& parent,
                  const QString& indent) {
  QStringList lines;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(parent); ++column) {
      cells << model.index(row, column, parent).data().toString();
    }
    lines << indent + cells.join('|');
    const QModelIndex node = model.index(row, 0, parent);
    if (model.hasChildren(node)) lines << Lines(model, node, indent + "  ");
  }
  return lines;
}

QString ClassName(const QWidget& widget) {
  const std::unique_ptr<char, decltype(&std::free)> name{
      abi::__cxa_demangle(typeid(widget).name(), nullptr, nullptr, nullptr), std::free};
  return QString{name.get()}.section("::", -1);
}

}  // namespace

QString Person::text(const QString& name) const {
  QObject& shown = control<QObject>(name);
  if (const auto* memo = qobject_cast<QPlainTextEdit*>(&shown)) return memo->toPlainText();
  if (const auto* box = qobject_cast<QComboBox*>(&shown)) return box->currentText();
  return shown.property("text").toString();
}

QStringList Person::items(const QString& name) const {
  if (const auto* box = qobject_cast<QComboBox*>(&control(name)))
    return Lines(*box->model(), {}, {});
  return Lines(Fetched(control<QAbstractItemView>(name).model()), {}, {});
}

QStringList Person::column(const QString& grid, const QString& title) const {
  const QAbstractItemModel& model = Fetched(control<QTableView>(grid).model());
  for (int column = 0; column < model.columnCount(); ++column) {
    if (model.headerData(column, Qt::Horizontal) != title) continue;
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
      cells << model.index(row, column).data().toString();
    return cells;
  }
  throw std::logic_error{"No such column: " + title.toStdString()};
}

bool Person::isEnabled(const QString& name) const {
  return control<QObject>(name).property("enabled").toBool();
}

QString Person::focused() const {
  const QWidget* widget = window().focusWidget();
  return widget ? widget->objectName() : QString{};
}

void Person::snap(const QString& suffix) const {
  QApplication::processEvents();
  const QString name = ClassName(window()) + (suffix.isEmpty() ? "" : "-") + suffix + ".png";
  // Tests that run side by side may picture one window; each writes a whole file.
  QSaveFile picture{InScreensFolder(name)};
  EXPECT_TRUE(picture.open(QIODevice::WriteOnly) && window().grab().save(&picture, "PNG") &&
              picture.commit());
  EXPECT_THAT(CutShort(window()), IsEmpty()) << name.toStdString();
  QStringList marked;  // a tooltip shows an "&" as it is
  for (const QWidget* control : window().findChildren<QWidget*>()) {
    if (control->toolTip().contains(QRegularExpression{"&\\w"})) marked << control->objectName();
  }
  EXPECT_THAT(marked, IsEmpty()) << "tooltips with a mnemonic in " << name.toStdString();
}
