#include "platform/report/sheet_file.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "platform/base/encoding.h"
#include "platform/base/error.h"
#include "platform/seat/files.h"

namespace {

constexpr int kLongestSheetName = 31;
constexpr qint64 kCopied = 1 << 20;

/// The characters that a cell holds.
constexpr qsizetype kLongestCell = 32767;

/// Whether a spreadsheet could read the text at the place as an escaped unit: "_x0041_" is "A".
/// The "_" that ends it may be the first of an escape that comes next, so "_x0041" counts too.
bool StartsEscape(const QString& text, qsizetype at) {
  if (at + 6 > text.size() || text[at] != '_' || text[at + 1] != 'x') return false;
  const auto hex = [](QChar unit) {
    return (unit >= '0' && unit <= '9') || QStringLiteral("abcdefABCDEF").contains(unit);
  };
  return std::all_of(text.begin() + at + 2, text.begin() + at + 6, hex);
}

/// A text as a cell keeps it. A spreadsheet reads "_x" and four hex digits and "_" as the unit
/// they name, so such a text in the data is written with its "_" so escaped, as are the units
/// that the file's XML cannot carry and the control characters; it is cut between characters to
/// what a cell holds.
QByteArray CellText(const QString& text) {
  QString cell;
  qsizetype length = 0;
  for (qsizetype at = 0; at < text.size();) {
    const char16_t unit = text[at].unicode();
    const bool pair =
        text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    const bool escaped = (unit < 0x20 && unit != '\t' && unit != '\n') || unit == 0xFFFE ||
                         unit == 0xFFFF || StartsEscape(text, at);
    const QString piece =
        escaped ? "_x" + QString::number(unit, 16).toUpper().rightJustified(4, '0') + '_'
                : text.mid(at, pair ? 2 : 1);
    if (length + (escaped ? piece.size() : 1) > kLongestCell) break;
    length += escaped ? piece.size() : 1;
    cell += piece;
    at += pair ? 2 : 1;
  }
  return cell.toUtf8();
}

[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
  throw Error{"Failu " + path + " nevar ierakstīt: " + reason};
}

}  // namespace

QString SheetName(const QString& name) {
  static const QRegularExpression kRefused{R"([\[\]:*?/\\])"};
  QString sheet = LeftCharacters(QString{name}.replace(kRefused, "_"), kLongestSheetName);
  while (sheet.startsWith('\'')) sheet.remove(0, 1);
  while (sheet.endsWith('\'')) sheet.chop(1);
  return sheet.isEmpty() ? "Sheet1" : sheet;
}

SheetFile::SheetFile(const QString& path, const QString& sheetName)
    : file_(path), scratch_(JoinPath(TemporaryFolder(), "lapa-XXXXXX.xlsx")) {
  if (!scratch_.open()) CannotWrite(path, scratch_.errorString());
  scratch_.close();
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  workbook_ = workbook_new_opt(QFile::encodeName(scratch_.fileName()).constData(), &options);
  if (!workbook_) CannotWrite(path, "trūkst atmiņas");
  sheet_ = workbook_add_worksheet(workbook_, SheetName(sheetName).toUtf8().constData());
  if (!sheet_) {
    workbook_close(workbook_);
    CannotWrite(path, "nederīgs lapas nosaukums");
  }
}

SheetFile::~SheetFile() {
  try {
    close();
  } catch (const Error&) {  // a failure that nobody asked to hear about
  }
}

void SheetFile::text(int row, int column, const QString& text) {
  if (!sheet_) return;
  worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                         CellText(text).constData(), nullptr);
}

void SheetFile::number(int row, int column, double number) {
  if (!sheet_) return;
  worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                         number, nullptr);
}

void SheetFile::close() {
  if (!workbook_) return;
  const lxw_error result = workbook_close(workbook_);  // frees the workbook whatever the result
  workbook_ = nullptr;
  sheet_ = nullptr;
  if (result != LXW_NO_ERROR) CannotWrite(file_.path(), QString::fromUtf8(lxw_strerror(result)));
  QFile written{scratch_.fileName()};
  if (!written.open(QFile::ReadOnly)) CannotWrite(file_.path(), written.errorString());
  for (QByteArray chunk; !(chunk = written.read(kCopied)).isEmpty();) {
    if (file_.device().write(chunk) != chunk.size()) {
      CannotWrite(file_.path(), file_.device().errorString());
    }
  }
  if (written.error() != QFile::NoError) CannotWrite(file_.path(), written.errorString());
  written.close();
  scratch_.remove();
  file_.commit();
}
