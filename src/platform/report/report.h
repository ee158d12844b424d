#pragma once

// A report is a set of bands, laid out once over the rows of a statement:
//
//     Report report;
//     report.columnHeader = Band{.name = "QRBand3", .cells = {Label("Darbinieks", 0, 60_mm)}};
//     report.detail.cells = {Data("GNOS", 0, 60_mm)};
//     report.detail.beforePrint = [](BandPrint& print) { return print.row()["STUNDAS"] != 0; };
//     const ReportLayout layout = LayOut(report, rows);
//
// Bands and cells are the report's controls: a hook may change them, and the change holds for
// later bands and later runs, until a hook changes them back.

#include <QColor>
#include <QImage>
#include <functional>
#include <optional>
#include <vector>

#include "platform/db/record.h"

/// Lengths on paper are millimetres.
constexpr double operator""_mm(long double length) { return static_cast<double>(length); }
constexpr double operator""_mm(unsigned long long length) { return static_cast<double>(length); }

enum class Orientation { Portrait, Landscape };

/// A4 paper.
struct PageSetup {
  Orientation orientation = Orientation::Portrait;
  double margin = 10_mm;

  double paperWidth() const { return orientation == Orientation::Portrait ? 210_mm : 297_mm; }
  double paperHeight() const { return orientation == Orientation::Portrait ? 297_mm : 210_mm; }
  /// The room inside the margins.
  double width() const { return paperWidth() - 2 * margin; }
  double height() const { return paperHeight() - 2 * margin; }
};

struct TextStyle {
  double points = 9;
  bool bold = false;
  bool italic = false;
  QString family = "Arial";
};

class BandPrint;

/// Something printed on a band: a fixed text, a field of the current row, a sum of a field over
/// the rows printed, the page number or the moment of printing, or a picture.
struct Cell {
  enum class Shows { Text, Field, Sum, PageNumber, PrintedAt, Picture };

  QString name;
  Shows shows = Shows::Text;
  /// Where the cell stands on its band.
  double left = 0;
  double width = 20_mm;
  double top = 0;
  double height = 4.5_mm;
  /// The fixed text; before the page number or the moment of printing, their caption.
  QString text;
  /// The field shown or summed; for a picture, a field that holds the image or its file's path.
  QString field;
  /// Value::format's mask, for a field or a sum.
  QString mask;
  Qt::Alignment alignment = Qt::AlignLeft;
  TextStyle style;
  /// Wraps at the cell's width and grows downwards to show every line; the band grows with it.
  bool stretches = false;
  /// Invalid for none.
  QColor background;
  /// A picture stretched to fill the cell. One from a field is read at the cell's size; a field
  /// that holds nothing, names no file or holds no picture that can be read leaves the picture
  /// that the cell had.
  QImage picture;
  /// Changes the text that is about to be printed.
  std::function<void(const BandPrint& print, QString& text)> onPrint;

  /// The sum so far; it starts again after the band that shows it has ended its group.
  double sum = 0;
};

/// A fixed text.
Cell Label(const QString& text, double left, double width, Qt::Alignment alignment = Qt::AlignLeft);
/// A field of the current row.
Cell Data(const QString& field, double left, double width, const QString& mask = {});
/// The sum of a field over the detail rows printed in the group, or in the report.
Cell Sum(const QString& field, double left, double width, const QString& mask = {});

/// A rule across part of a band, over what the band prints. A vertical one of no length reaches
/// down to the band's bottom, however tall the band grows.
struct Rule {
  Qt::Orientation direction = Qt::Vertical;
  double left = 0;
  double top = 0;
  double length = 0;
};

struct Band {
  QString name;
  /// The least height; stretching cells make it taller.
  double height = 5_mm;
  std::vector<Cell> cells;
  /// Invalid for none.
  QColor color;
  /// Widths of the rules across the band; 0 for none.
  double lineAbove = 0;
  double lineBelow = 0;
  /// Where vertical rules stand, from the band's top to its bottom.
  std::vector<double> dividers;
  std::vector<Rule> rules;
  /// Runs before each printing of the band; when it returns false, the band and its children are
  /// not printed this time.
  std::function<bool(BandPrint& print)> beforePrint;
  std::function<void(BandPrint& print)> afterPrint;
  /// Printed right after this band, each time it is printed.
  std::vector<Band> children;

  /// The cell of this name; throws when there is none.
  Cell& cell(const QString& name);
  /// Gives the colour to the band and to each of its cells that shows a field.
  void paint(const QColor& color);
};

/// Rows that agree in the key form a group, with a header before them and a footer after them.
struct Group {
  std::function<Value(const Record& row)> key;
  Band header;
  std::optional<Band> footer;
};

/// Groups by a field.
std::function<Value(const Record&)> ByField(const QString& field);

struct Report {
  /// The caption of the preview, and the title of a PDF.
  QString caption;
  PageSetup page;
  /// With no rows, prints the page header, the title, the column header and the summary.
  bool printIfEmpty = true;
  /// On every page.
  std::optional<Band> pageHeader;
  /// Once, at the top of the first page.
  std::optional<Band> title;
  /// Under the page header of every page.
  std::optional<Band> columnHeader;
  /// From the outermost to the innermost.
  std::vector<Group> groups;
  Band detail{.name = "bndDatuRinda"};
  std::optional<Band> summary;

  /// Each band and child band, in the order in which they first print.
  void forEachBand(const std::function<void(Band&)>& visit);
};

/// What a hook sees and may change while a band is printed.
class BandPrint {
 public:
  BandPrint(Report& report, Band& band, const Record& row, int page)
      : report_(report), band_(band), row_(row), page_(page) {}

  /// The current row: for a group footer the last row of its group, for the summary the last row
  /// of the report. An empty record when there are no rows.
  const Record& row() const { return row_; }
  Band& band() const { return band_; }
  Cell& cell(const QString& name) const { return band_.cell(name); }
  /// The sum that a cell of any band holds now.
  double sum(const QString& cellName) const;
  /// Counted from 1; 0 while the page is not known yet.
  int page() const { return page_; }

 private:
  Report& report_;
  Band& band_;
  const Record& row_;
  int page_;
};
