#include "fuzz/sheet_cells.h"

#include <unzip.h>

#include <QFile>
#include <QXmlStreamReader>

namespace {

std::optional<QByteArray> EntryOf(const QString& path, const char* name) {
  const unzFile zip = unzOpen64(QFile::encodeName(path).constData());
  if (!zip) return std::nullopt;
  QByteArray bytes;
  bool read = unzLocateFile(zip, name, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK;
  if (read) {
    char buffer[1 << 16];
    int got = 0;
    while ((got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
    read = unzCloseCurrentFile(zip) == UNZ_OK && got == 0;
  }
  unzClose(zip);
  if (!read) return std::nullopt;
  return bytes;
}

/// "_x0041_" is the unit 0x41, as a spreadsheet reads it, from left to right.
QString Unescaped(const QString& text) {
  QString plain;
  for (qsizetype at = 0; at < text.size();) {
    bool hex =
        at + 7 <= text.size() && text[at] == '_' && text[at + 1] == 'x' && text[at + 6] == '_';
    const uint unit = hex ? text.mid(at + 2, 4).toUInt(&hex, 16) : 0;
    if (hex) {
      plain += QChar{static_cast<char16_t>(unit)};
      at += 7;
    } else {
      plain += text[at++];
    }
  }
  return plain;
}

/// "B3" is the row 2 and the column 1.
std::pair<int, int> PlaceOf(QStringView reference) {
  int column = 0;
  qsizetype at = 0;
  for (; at < reference.size() && reference[at].isUpper(); ++at) {
    column = column * 26 + (reference[at].unicode() - 'A' + 1);
  }
  return {reference.mid(at).toInt() - 1, column - 1};
}

}  // namespace

std::optional<std::map<std::pair<int, int>, SheetCell>> ReadSheetCells(const QString& path) {
  const std::optional<QByteArray> sheet = EntryOf(path, "xl/worksheets/sheet1.xml");
  if (!sheet) return std::nullopt;
  std::map<std::pair<int, int>, SheetCell> cells;
  QXmlStreamReader xml{*sheet};
  std::optional<std::pair<int, int>> place;
  SheetCell cell;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"c") {
      place = PlaceOf(xml.attributes().value("r"));
      cell = {.isNumber = xml.attributes().value("t").isEmpty()};
    } else if (xml.isStartElement() && place && (xml.name() == u"t" || xml.name() == u"v")) {
      cell.text += xml.readElementText();
    } else if (xml.isEndElement() && xml.name() == u"c" && place) {
      if (!cell.isNumber) cell.text = Unescaped(cell.text);
      cells[*place] = cell;
      place.reset();
    }
  }
  if (xml.hasError()) return std::nullopt;
  return cells;
}
