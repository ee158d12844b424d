#pragma once

#include <QWidget>

// The daily report belongs to the owner, and is made once.

/// Shows the daily report in a preview, and writes its spreadsheet copy.
void PreviewDailyReport(QWidget* owner);
/// Writes the daily report into a PDF file, and its spreadsheet copy. Throws an Error when the
/// file cannot be written.
void ExportDailyReportPdf(QWidget* owner, const QString& path);
