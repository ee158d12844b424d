#pragma once

#include <QString>

#include "platform/seat/replacing_file.h"

struct lxw_workbook;
struct lxw_worksheet;

/// A spreadsheet file of one sheet, written row by row in constant memory: rows go in order, and
/// the cells of a row from left to right. A text is always a text, never a formula.
///
/// Nothing reaches the name before close(), so that is where a path that cannot be written fails.
/// The spreadsheet library opens its file by name, so it writes in the user's own temporary folder,
/// where nobody else can put a link; its bytes then go into a new file beside the name, which takes
/// the name.
class SheetFile {
 public:
  /// The sheet's name is cut to what a spreadsheet allows. Throws an Error when no file can be
  /// made in the path's folder or in the temporary folder.
  SheetFile(const QString& path, const QString& sheetName);
  SheetFile(const SheetFile&) = delete;
  SheetFile& operator=(const SheetFile&) = delete;
  /// Closes the file, and keeps quiet about a failure: call close() to hear of it.
  ~SheetFile();

  void text(int row, int column, const QString& text);
  void number(int row, int column, double number);

  /// Completes the file; throws an Error when it cannot be written. Later calls do nothing.
  void close();

 private:
  ReplacingFile file_;
  QTemporaryFile scratch_;
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
};

/// What a spreadsheet takes as the name of a sheet: no more than 31 characters, none of []:*?/\.
QString SheetName(const QString& name);
