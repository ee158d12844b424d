#pragma once

// Reads the files that the program writes with readers that we did not write.

#include <QString>
#include <QStringList>

/// The rows of a spreadsheet's first sheet, as openpyxl reads them, each a JSON array: texts
/// quoted, numbers bare, empty cells null and formulas as {"formula": "=..."}. Trailing empty
/// cells are dropped.
QStringList SheetRows(const QString& path);

/// The text of a PDF as pdftotext extracts it, in reading order; pages end with "\f".
QString PdfText(const QString& path);
int PdfPageCount(const QString& path);
/// The lines of a PDF as pdftotext lays them out, each run of blanks shown as one blank; a row of a
/// table reads "Andris Kalniņš 100,00 80,00". Empty lines are dropped.
QStringList PdfRows(const QString& path);

/// The bytes of the QR code on the first page of a PDF, as zbarimg reads them from the page drawn
/// at 150 dots an inch; empty when it finds none.
QByteArray QrCodeIn(const QString& pdfPath);
