#pragma once

#include <QPainter>

#include "platform/report/report_layout.h"

/// Paints one page, paper and all, into the rectangle of the device that the page takes at this
/// many device pixels to the millimetre.
void PaintPage(QPainter& painter, const ReportLayout& layout, int page, double pixelsPerMm);

/// Writes every page into a PDF file, whose texts can be searched and copied. Throws an Error when
/// the file cannot be written.
void SavePdf(const ReportLayout& layout, const QString& path);

/// Writes the bands into one sheet of a spreadsheet file, a row for each band, from the title on;
/// the page headers and the repeated column headers are left out. A text stands in the column of
/// its left edge, and a number that came from a field or a sum stays a number. Throws an Error
/// when the file cannot be written.
void SaveSheet(const ReportLayout& layout, const QString& path);
