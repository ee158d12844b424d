#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

class SheetFile;

/// The kinds of column, numbered as the callers pass them.
enum ExcelColumnType { kExcelText = 1, kExcelInteger = 3, kExcelFloat = 6 };

/// Writes lines into one sheet of a spreadsheet file, whose first row holds the column names:
///
///     TExcelExport file{"Dikstave.XLSX"};
///     file.AddColumn("KOMANDA", kExcelText);
///     file.AddColumn("Dīkstāves ilgums", kExcelFloat);
///     for (...) {
///       file.SetValue("KOMANDA", name);
///       file.SetValue("Dīkstāves ilgums", "2,5");
///       file.InsertLine();
///     }
///     file.Close();
///
/// Number columns hold real numbers, and a text never becomes a formula. A file that cannot be
/// replaced or written is reported once, through ShowError; the writer then writes nothing more,
/// and the caller goes on. The destructor closes the file too, so it is complete on every way out.
class TExcelExport {
 public:
  /// A name without a folder goes into the user's export folder, or the temporary folder when the
  /// user has none. A file of that name is replaced.
  explicit TExcelExport(const QString& fileName);
  TExcelExport(const TExcelExport&) = delete;
  TExcelExport& operator=(const TExcelExport&) = delete;
  ~TExcelExport();

  /// Call once for each column, in order, before the first line. A text holds up to 255
  /// characters; any type but the integer and the floating-point one is text.
  void AddColumn(const QString& name, int type);
  /// The value of the column for the next line. The name is matched as AddColumn stores it.
  /// Numbers are read with a decimal comma or a point.
  void SetValue(const QString& name, const QString& value);
  /// Writes the values set as one line and clears them: a column without a value is empty, or 0
  /// when it holds numbers. A line that cannot be written is reported with its number, and false
  /// returned.
  bool InsertLine();
  /// Completes the file. Later calls do nothing.
  void Close();

  const QString& path() const { return path_; }
  /// Whether the file could not be replaced or written.
  bool failed() const { return failed_; }

 private:
  struct Column {
    QString name;
    int type;
  };

  void writeHeader();
  void report(const QString& routine, const QString& message);

  QString path_;
  std::unique_ptr<SheetFile> file_;
  std::vector<Column> columns_;
  /// Their names, for a quick test of a value's column.
  QSet<QString> names_;
  QHash<QString, QString> values_;
  QStringList unknown_;
  /// The lines asked for, and those written.
  int lines_ = 0;
  int written_ = 0;
  bool headerWritten_ = false;
  bool failed_ = false;
};

/// Where the program writes a file of this name: a name without a folder goes into the user's
/// export folder, or the temporary folder when the user has none.
QString ExportPath(const QString& fileName);

/// A column's name as the sheet holds it: upper case, "%" as "PROC", "&" as "AND", and blanks and
/// punctuation as "_".
QString ExcelColumnName(const QString& name);
