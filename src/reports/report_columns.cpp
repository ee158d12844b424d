#include "reports/report_columns.h"

#include "platform/base/numbers.h"
#include "platform/report/text_metrics.h"

namespace {

/// Room between a text and the rules beside it.
constexpr double kPadding = 0.7_mm;
constexpr double kRule = 0.5_mm;
/// A heading whose longest word is wider than its column gets smaller, down to this size, before
/// that word is broken.
constexpr double kHeadingPoints = 8;
constexpr double kLeastHeadingPoints = 6;

/// Bold, at the largest size at which no word of the heading breaks across lines.
TextStyle HeadingStyle(const QString& heading, double width) {
  TextStyle style{.points = kHeadingPoints, .bold = true};
  const QStringList words = heading.simplified().split(' ', Qt::SkipEmptyParts);
  const auto breaks = [&] {
    return std::ranges::any_of(
        words, [&](const QString& word) { return WrapText(word, style, width).size() > 1; });
  };
  while (style.points > kLeastHeadingPoints && breaks()) style.points -= 0.5;
  return style;
}

bool IsNumeric(const Column& column) {
  return column.sheet.type == kExcelFloat || column.sheet.type == kExcelInteger;
}

Qt::Alignment AlignmentOf(const Column& column) {
  if (column.alignment.toInt() != 0) return column.alignment;
  return !column.mask.isEmpty() || (!column.sheet.name.isEmpty() && IsNumeric(column))
             ? Qt::AlignRight
             : Qt::AlignLeft;
}

/// Puts the heading of each run of printed columns that share one over their own headings, which
/// move down a line, and parts the run's columns only below it.
void SpanHeadings(Band& band, const std::vector<Column>& columns) {
  constexpr double kLine = 4.5_mm;
  constexpr double kTop = kRule + kLine;
  std::vector<const Column*> printed;
  for (const Column& column : columns) {
    if (column.width > 0) printed.push_back(&column);
  }
  std::vector<Cell> spans;
  double left = 0;
  for (size_t at = 0; at < printed.size();) {
    const QString& over = printed[at]->over;
    size_t end = at + 1;
    double width = printed[at]->width;
    while (!over.isEmpty() && end < printed.size() && printed[end]->over == over) {
      width += printed[end++]->width;
    }
    if (!over.isEmpty()) {
      Cell span = Label(over, left + kPadding, width - 2 * kPadding, Qt::AlignHCenter);
      span.top = kRule;
      span.style = band.cells[at].style;
      spans.push_back(span);
      band.rules.push_back(
          {.direction = Qt::Horizontal, .left = left, .top = kTop, .length = width});
      double inner = left;
      for (size_t column = at; column < end; ++column) {
        band.cells[column].top = kTop;
        if (column > at) {
          std::erase(band.dividers, inner);
          band.rules.push_back({.left = inner, .top = kTop});
        }
        inner += printed[column]->width;
      }
    }
    left += width;
    at = end;
  }
  std::ranges::move(spans, std::back_inserter(band.cells));
}

}  // namespace

Band ColumnsBand(const std::vector<Column>& columns,
                 const std::function<std::optional<Cell>(const Column&)>& make) {
  Band band{.height = 4.5_mm};
  double left = 0;
  for (const Column& column : columns) {
    if (column.width <= 0) continue;
    if (left > 0) band.dividers.push_back(left);
    if (std::optional<Cell> cell = make(column)) {
      cell->left = left + kPadding;
      cell->width = column.width - 2 * kPadding;
      cell->stretches = true;
      band.cells.push_back(std::move(*cell));
    }
    left += column.width;
  }
  return band;
}

SheetColumn Text(const QString& name) { return {name, kExcelText}; }
SheetColumn Number(const QString& name) { return {name, kExcelFloat}; }
SheetColumn Integer(const QString& name) { return {name, kExcelInteger}; }

Band ColumnHeaderBand(const std::vector<Column>& columns) {
  Band band = ColumnsBand(columns, [](const Column& column) -> std::optional<Cell> {
    Cell cell = Label(column.heading, 0, 0, Qt::AlignHCenter);
    cell.style = HeadingStyle(column.heading, column.width - 2 * kPadding);
    return cell;
  });
  band.name = "QRBand3";
  band.lineAbove = kRule;
  band.lineBelow = kRule;
  for (Cell& cell : band.cells) cell.top = kRule;
  SpanHeadings(band, columns);
  return band;
}

Band DetailBand(const std::vector<Column>& columns) {
  Band band = ColumnsBand(columns, [](const Column& column) -> std::optional<Cell> {
    Cell cell = Data(column.field, 0, 0, column.mask);
    cell.alignment = AlignmentOf(column);
    return cell;
  });
  band.name = "bndDatuRinda";
  return band;
}

QString SheetText(const Value& value, int type) {
  switch (type) {
    case kExcelFloat: return NumberText(value.toDouble());
    case kExcelInteger: return QString::number(value.toInt());
    default: return value.toText();
  }
}
