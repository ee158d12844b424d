#include "support/read_back.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/seat_test.h"

namespace {

constexpr auto kDumpSheet = R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for row in sheet.iter_rows():
    cells = [{"formula": c.value} if c.data_type == "f" else c.value for c in row]
    while cells and cells[-1] is None:
        cells.pop()
    print(json.dumps(cells, ensure_ascii=False, separators=(",", ":")))
)";

QByteArray RunForBytes(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60'000)) << program;
  EXPECT_EQ(process.exitCode(), 0) << program << ": " << process.readAllStandardError().data();
  return process.readAllStandardOutput();
}

QString Run(const QString& program, const QStringList& arguments) {
  return QString::fromUtf8(RunForBytes(program, arguments));
}

/// The first python3 on the search path that has Debian's openpyxl; another one may come first.
QString PythonWithOpenpyxl() {
  static const QString found = [] {
    for (const QString& folder : qEnvironmentVariable("PATH").split(':', Qt::SkipEmptyParts)) {
      const QString python = QStandardPaths::findExecutable("python3", {folder});
      if (python.isEmpty()) continue;
      QProcess probe;
      probe.setStandardErrorFile(QProcess::nullDevice());
      probe.start(python, {"-c", "import openpyxl"});
      if (probe.waitForFinished() && probe.exitCode() == 0) return python;
    }
    return QString{"python3"};
  }();
  return found;
}

}  // namespace

QStringList SheetRows(const QString& path) {
  return Run(PythonWithOpenpyxl(), {"-c", kDumpSheet, path}).split('\n', Qt::SkipEmptyParts);
}

QString PdfText(const QString& path) { return Run("pdftotext", {"-enc", "UTF-8", path, "-"}); }

QStringList PdfRows(const QString& path) {
  QStringList rows;
  for (const QString& line :
       Run("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).split('\n')) {
    if (const QString row = line.simplified(); !row.isEmpty()) rows << row;
  }
  return rows;
}

int PdfPageCount(const QString& path) { return static_cast<int>(PdfText(path).count('\f')); }

QByteArray QrCodeIn(const QString& pdfPath) {
  const QTemporaryDir folder;
  const QString page = folder.filePath("page");
  Run("pdftoppm", {"-r", "150", "-png", "-singlefile", "-f", "1", "-l", "1", pdfPath, page});
  return RunForBytes("zbarimg", {"--raw", "-q", "-Sbinary", page + ".png"});
}
