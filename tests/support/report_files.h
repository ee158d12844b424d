#pragma once

#include "platform/report/report_layout.h"

/// Saves the report as a PDF in build/screens/, for a person to look at, and returns its path.
QString KeepPdf(const ReportLayout& layout, const QString& name);
