#pragma once

#include <QImage>
#include <QRectF>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/base/moment.h"
#include "platform/report/report.h"

/// One thing drawn: a filled rectangle, a text or a picture. Places are in millimetres from the
/// top left corner of the band.
struct Ink {
  enum class Kind { Fill, Text, Picture };
  Kind kind = Kind::Text;
  QRectF rect;
  /// A fill's colour.
  QColor color;
  /// A text, already broken into the lines that are drawn.
  QStringList lines;
  TextStyle style;
  Qt::Alignment alignment = Qt::AlignLeft;
  /// Whether the lines were broken to the width of the rectangle, so that none reaches out of it.
  bool fits = false;
  QImage picture;
  /// The number behind a text that shows a numeric field or a sum, for spreadsheets.
  std::optional<double> number;
};

/// A band as it was printed once.
struct PrintedBand {
  enum class Kind { PageHeader, Title, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary };
  Kind kind = Kind::Detail;
  QString name;
  double height = 0;
  std::vector<Ink> inks;
  /// The black rules across the band and down it, over its inks; a rule's width is its
  /// rectangle's smaller side.
  std::vector<QRectF> rules;
};

struct PlacedBand {
  /// From the top margin.
  double top = 0;
  PrintedBand band;
};

/// A report laid out into pages, once; preview, printer, PDF and spreadsheet all use it.
struct ReportLayout {
  PageSetup page;
  QString caption;
  std::vector<std::vector<PlacedBand>> pages;

  int pageCount() const { return static_cast<int>(pages.size()); }
};

/// Runs the report over the rows: its hooks, its groups and sums, its stretching texts, and then
/// its pages. With no rows and no printIfEmpty the layout has no pages.
ReportLayout LayOut(Report& report, const std::vector<Record>& rows, Moment printedAt);
