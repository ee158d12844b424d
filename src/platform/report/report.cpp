#include "platform/report/report.h"

#include "platform/base/error.h"

namespace {

Cell Text(Cell::Shows shows, const QString& field, double left, double width) {
  return {.shows = shows, .left = left, .width = width, .field = field};
}

}  // namespace

Cell Label(const QString& text, double left, double width, Qt::Alignment alignment) {
  return {.left = left, .width = width, .text = text, .alignment = alignment};
}

Cell Data(const QString& field, double left, double width, const QString& mask) {
  Cell cell = Text(Cell::Shows::Field, field, left, width);
  cell.name = field;
  cell.mask = mask;
  return cell;
}

Cell Sum(const QString& field, double left, double width, const QString& mask) {
  Cell cell = Text(Cell::Shows::Sum, field, left, width);
  cell.mask = mask;
  cell.alignment = Qt::AlignRight;
  return cell;
}

Cell& Band::cell(const QString& cellName) {
  for (Cell& cell : cells) {
    if (cell.name == cellName) return cell;
  }
  throw std::logic_error{"No cell " + cellName.toStdString() + " on " + name.toStdString()};
}

void Band::paint(const QColor& paint) {
  color = paint;
  for (Cell& cell : cells) {
    if (cell.shows == Cell::Shows::Field) cell.background = paint;
  }
}

std::function<Value(const Record&)> ByField(const QString& field) {
  return [field](const Record& row) { return row[field]; };
}

namespace {

void Visit(Band& band, const std::function<void(Band&)>& visit) {
  visit(band);
  for (Band& child : band.children) Visit(child, visit);
}

}  // namespace

void Report::forEachBand(const std::function<void(Band&)>& visit) {
  for (auto* band : {&pageHeader, &title, &columnHeader}) {
    if (*band) Visit(**band, visit);
  }
  for (Group& group : groups) Visit(group.header, visit);
  Visit(detail, visit);
  for (Group& group : groups) {
    if (group.footer) Visit(*group.footer, visit);
  }
  if (summary) Visit(*summary, visit);
}

double BandPrint::sum(const QString& cellName) const {
  std::optional<double> found;
  report_.forEachBand([&](Band& band) {
    for (const Cell& cell : band.cells) {
      if (!found && cell.name == cellName) found = cell.sum;
    }
  });
  if (!found) throw std::logic_error{"No cell " + cellName.toStdString()};
  return *found;
}
