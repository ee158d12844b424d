#pragma once

#include <QString>
#include <map>
#include <optional>
#include <utility>

/// A cell as a spreadsheet reads it from the file.
struct SheetCell {
  QString text;
  bool isNumber = false;

  bool operator==(const SheetCell&) const = default;
};

/// The cells of a spreadsheet's first sheet, by row and column counted from 0, read straight from
/// the file's XML through minizip and Qt's XML reader: a text with the units that "_xHHHH_" names
/// in place, a number as the file writes it. Nothing when the file or its XML cannot be read.
std::optional<std::map<std::pair<int, int>, SheetCell>> ReadSheetCells(const QString& path);
