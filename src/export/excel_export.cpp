#include "export/excel_export.h"

#include <QFileInfo>
#include <cmath>

#include "common/error_log.h"
#include "common/main_form_dati.h"
#include "platform/base/encoding.h"
#include "platform/base/numbers.h"
#include "platform/report/sheet_file.h"
#include "platform/seat/files.h"

namespace {

constexpr int kLongestText = 255;

QString ExportFolder() {
  const QString folder = MainFormDati->ReportFolder;
  return folder.isEmpty() ? TemporaryFolder() : folder;
}

bool IsNumeric(int type) { return type == kExcelInteger || type == kExcelFloat; }

}  // namespace

QString ExportPath(const QString& fileName) {
  const bool hasFolder = fileName.contains('\\') || fileName.contains('/');
  return hasFolder ? fileName : JoinPath(ExportFolder(), fileName);
}

QString ExcelColumnName(const QString& name) {
  QString sanitised;
  for (const QChar character : name) {
    if (character == '%') {
      sanitised += "Proc";
    } else if (character == '&') {
      sanitised += "And";
    } else if (character.isLetterOrNumber() || character == '_') {
      sanitised += character;
    } else {
      sanitised += '_';
    }
  }
  return sanitised.toUpper();
}

TExcelExport::TExcelExport(const QString& fileName) : path_(fileName) {
  try {
    path_ = ExportPath(fileName);
    file_ = std::make_unique<SheetFile>(path_, QFileInfo{path_}.completeBaseName());
  } catch (const Error& error) {
    report("TExcelExport::TExcelExport", MessageOf(error));
  }
}

TExcelExport::~TExcelExport() { Close(); }

void TExcelExport::AddColumn(const QString& name, int type) {
  columns_.push_back({ExcelColumnName(name), type});
  names_.insert(columns_.back().name);
}

void TExcelExport::SetValue(const QString& name, const QString& value) {
  const QString column = ExcelColumnName(name);
  if (!names_.contains(column)) unknown_ << column;
  values_.insert(column, value);
}

bool TExcelExport::InsertLine() {
  const auto values = std::exchange(values_, {});
  const auto unknown = std::exchange(unknown_, {});
  if (!file_) return false;
  const int line = ++lines_;
  const auto refuse = [&](const QString& why) {
    ShowError("TExcelExport::InsertLine", QString{"Rinda %1: %2"}.arg(line).arg(why));
    return false;
  };
  if (!unknown.isEmpty()) return refuse("nav kolonnas " + unknown.join(", "));

  std::vector<double> numbers(columns_.size());
  for (size_t column = 0; column < columns_.size(); ++column) {
    const Column& wanted = columns_[column];
    const QString text = values.value(wanted.name).trimmed();
    if (!IsNumeric(wanted.type) || text.isEmpty()) continue;
    const auto number = ParseNumber(text);
    if (!number) return refuse("kolonnā " + wanted.name + " nav skaitlis: " + text);
    numbers[column] = wanted.type == kExcelInteger ? std::round(*number) : *number;
  }

  writeHeader();
  const int row = ++written_;
  for (size_t column = 0; column < columns_.size(); ++column) {
    const int at = static_cast<int>(column);
    if (IsNumeric(columns_[column].type)) {
      file_->number(row, at, numbers[column]);
    } else if (const QString text = values.value(columns_[column].name); !text.isEmpty()) {
      file_->text(row, at, LeftCharacters(text, kLongestText));
    }
  }
  return true;
}

void TExcelExport::Close() {
  if (!file_) return;
  writeHeader();
  try {
    file_->close();
  } catch (const Error& error) {
    report("TExcelExport::Close", MessageOf(error));
  }
  file_.reset();
}

void TExcelExport::writeHeader() {
  if (std::exchange(headerWritten_, true)) return;
  for (size_t column = 0; column < columns_.size(); ++column) {
    file_->text(0, static_cast<int>(column), columns_[column].name);
  }
}

void TExcelExport::report(const QString& routine, const QString& message) {
  failed_ = true;
  file_.reset();
  ShowError(routine, message);
}
