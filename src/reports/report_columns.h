#pragma once

// The table of a report's columns, from which its bands and its spreadsheet copy are made:
//
//     const std::vector<Column> kColumns{
//         {.field = "DARBINIEKS", .heading = "Darbinieks", .width = 103.5_mm, .sheet =
//         Text("DARBINIEKS")},
//         {.field = "Brutto", .heading = "Samaksa BRUTO (€)", .width = 18_mm, .mask = "0.00",
//          .sheet = Number("SamaksaBRUTO")},
//     };

#include <functional>
#include <optional>
#include <vector>

#include "export/excel_export.h"
#include "platform/report/report.h"

/// A column of the spreadsheet copy; with no name, the report column has none.
struct SheetColumn {
  QString name;
  int type = kExcelText;
};

SheetColumn Text(const QString& name);
SheetColumn Number(const QString& name);
SheetColumn Integer(const QString& name);

struct Column {
  /// The field of the row that the column shows.
  QString field;
  QString heading;
  /// A column of no width is not printed, and only copied into the spreadsheet.
  double width = 20_mm;
  /// Value::format's mask.
  QString mask;
  SheetColumn sheet;
  /// Left unset, a column with a mask or a numeric sheet column stands to the right.
  Qt::Alignment alignment;
  /// A heading over this column and the printed ones next to it that have the same: it stands
  /// above their own headings, which a rule parts from it.
  QString over;
};

/// The column headings and the detail cells, side by side from the left margin, with rules between
/// them. Texts wrap, and the bands grow to hold them.
Band ColumnHeaderBand(const std::vector<Column>& columns);
Band DetailBand(const std::vector<Column>& columns);
/// A band whose cells stand under the columns, such as a group's sums: `make` gives the cell for a
/// printed column, or none, and the band places and sizes it as the column, with the rules between
/// all of them.
Band ColumnsBand(const std::vector<Column>& columns,
                 const std::function<std::optional<Cell>(const Column&)>& make);

/// A row's value as the spreadsheet copy takes it: a number in general format with a decimal
/// comma, an integer in decimal, a text as it is stored.
QString SheetText(const Value& value, int type);
