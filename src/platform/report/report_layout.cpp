#include "platform/report/report_layout.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/report/page_breaker.h"
#include "platform/report/text_metrics.h"

namespace {

using Kind = PrintedBand::Kind;

constexpr double kDividerWidth = 0.2_mm;

/// A picture is read at this many dots to a millimetre of its cell, which prints it finely.
constexpr double kPictureDotsPerMm = 8;

/// Read straight at the size of the cell, which the picture fills, a photograph of many megapixels
/// never lies in memory whole. A picture that cannot be read is null.
QImage ReadPicture(QImageReader& reader, double width, double height) {
  reader.setAutoTransform(true);
  reader.setScaledSize({std::max(1, qRound(width * kPictureDotsPerMm)),
                        std::max(1, qRound(height * kPictureDotsPerMm))});
  return reader.read();
}

/// A picture from the bytes of a blob, or from the file that a text names, at the cell's size.
QImage PictureFrom(const Value& value, const Cell& cell) {
  if (value.type() == Value::Type::Bytes) {
    QByteArray bytes = value.toBytes();
    QBuffer buffer{&bytes};
    QImageReader reader{&buffer};
    return ReadPicture(reader, cell.width, cell.height);
  }
  const QString path = value.toText();
  if (path.isEmpty() || !QFileInfo{path}.isFile()) return {};
  QImageReader reader{path};
  return ReadPicture(reader, cell.width, cell.height);
}

class Run {
 public:
  Run(Report& report, const std::vector<Record>& rows, Moment printedAt)
      : report_(report), rows_(rows), printedAt_(printedAt) {}

  ReportLayout layOut() {
    ReportLayout layout{.page = report_.page, .caption = report_.caption};
    if (rows_.empty() && !report_.printIfEmpty) return layout;
    report_.forEachBand([](Band& band) {
      for (Cell& cell : band.cells) cell.sum = 0;
    });
    const std::optional<PrintedBand> header = pageHeader(1);
    pager_.emplace(report_.page.height(), header ? header->height : 0);
    startPage(header);

    if (report_.title) print(*report_.title, Kind::Title);
    if (report_.columnHeader) print(*report_.columnHeader, Kind::ColumnHeader, true);
    printRows();
    if (report_.summary) print(*report_.summary, Kind::Summary, false, last());

    layout.pages = std::move(pages_);
    return layout;
  }

 private:
  const Record& last() const { return rows_.empty() ? none_ : rows_.back(); }

  void printRows() {
    std::vector<Group>& groups = report_.groups;
    for (size_t at = 0; at < rows_.size(); ++at) {
      const Record& row = rows_[at];
      size_t changed = 0;  // the outermost group that begins anew with this row
      if (at > 0) {
        while (changed < groups.size() &&
               groups[changed].key(row) == groups[changed].key(rows_[at - 1])) {
          ++changed;
        }
        endGroups(changed, rows_[at - 1]);
      }
      for (size_t level = changed; level < groups.size(); ++level) {
        print(groups[level].header, Kind::GroupHeader, false, row);
      }
      if (print(report_.detail, Kind::Detail, false, row)) addToSums(row);
    }
    if (!rows_.empty()) endGroups(0, rows_.back());
  }

  /// Closes the groups from the innermost out to the one at `outermost`.
  void endGroups(size_t outermost, const Record& lastRow) {
    for (size_t level = report_.groups.size(); level-- > outermost;) {
      auto& footer = report_.groups[level].footer;
      if (!footer) continue;
      print(*footer, Kind::GroupFooter, false, lastRow);
      for (Cell& cell : footer->cells) cell.sum = 0;
    }
  }

  void addToSums(const Record& row) {
    report_.forEachBand([&](Band& band) {
      for (Cell& cell : band.cells) {
        if (cell.shows == Cell::Shows::Sum && row.has(cell.field))
          cell.sum += row[cell.field].toDouble();
      }
    });
  }

  /// Prints the band and its children, unless its hook says no; true when it printed.
  bool print(Band& band, Kind kind, bool repeated = false, const Record& row = {}) {
    BandPrint print{report_, band, row, pager_->pages()};
    if (band.beforePrint && !band.beforePrint(print)) return false;
    PrintedBand printed = snapshot(band, print, kind);
    const auto place =
        repeated ? pager_->placeRepeated(printed.height) : pager_->place(printed.height);
    while (static_cast<int>(pages_.size()) <= place.page) startPage(pageHeader(pages_.size() + 1));
    if (repeated) repeated_.push_back(printed);
    pages_[place.page].push_back({place.top, std::move(printed)});
    if (band.afterPrint) band.afterPrint(print);
    for (Band& child : band.children) this->print(child, kind, false, row);
    return true;
  }

  std::optional<PrintedBand> pageHeader(size_t page) {
    if (!report_.pageHeader) return std::nullopt;
    BandPrint print{report_, *report_.pageHeader, last(), static_cast<int>(page)};
    if (report_.pageHeader->beforePrint && !report_.pageHeader->beforePrint(print)) {
      return PrintedBand{.kind = Kind::PageHeader};
    }
    PrintedBand printed = snapshot(*report_.pageHeader, print, Kind::PageHeader);
    if (report_.pageHeader->afterPrint) report_.pageHeader->afterPrint(print);
    return printed;
  }

  void startPage(const std::optional<PrintedBand>& header) {
    auto& page = pages_.emplace_back();
    if (header) page.push_back({0, *header});
    double top = pager_->repeatedTop();
    for (const PrintedBand& band : repeated_) {
      page.push_back({top, band});
      top += band.height;
    }
  }

  PrintedBand snapshot(Band& band, const BandPrint& print, Kind kind) const {
    PrintedBand printed{.kind = kind, .name = band.name, .height = band.height};
    std::vector<Ink> cells;
    for (Cell& cell : band.cells) {
      if (cell.shows == Cell::Shows::Picture) {
        if (!cell.field.isEmpty()) {
          if (QImage loaded = PictureFrom(print.row()[cell.field], cell); !loaded.isNull()) {
            cell.picture = std::move(loaded);
          }
        }
        if (!cell.picture.isNull()) {
          cells.push_back({.kind = Ink::Kind::Picture,
                           .rect = {cell.left, cell.top, cell.width, cell.height},
                           .picture = cell.picture});
        }
        printed.height = std::max(printed.height, cell.top + cell.height);
        continue;
      }
      Ink text = textOf(cell, print);
      const double height = cell.stretches
                                ? std::max(cell.height, text.lines.size() * LineHeight(cell.style))
                                : cell.height;
      text.rect = {cell.left, cell.top, cell.width, height};
      // The band's own colour is under the cell already.
      if (cell.background.isValid() && cell.background != band.color) {
        cells.push_back({.kind = Ink::Kind::Fill, .rect = text.rect, .color = cell.background});
      }
      cells.push_back(std::move(text));
      // A text that grew keeps clear of the rule below.
      const double clearance = height > cell.height ? band.lineBelow : 0;
      printed.height = std::max(printed.height, cell.top + height + clearance);
    }

    const double width = report_.page.width();
    const double height = printed.height;
    // Reserved to the ink, as a long report holds many thousands of bands.
    printed.inks.reserve(cells.size() + 1);
    if (band.color.isValid()) {
      printed.inks.push_back(
          {.kind = Ink::Kind::Fill, .rect = {0, 0, width, height}, .color = band.color});
    }
    std::ranges::move(cells, std::back_inserter(printed.inks));
    printed.rules.reserve(band.dividers.size() + band.rules.size() + 2);
    const auto rule = [&](QRectF rect) { printed.rules.push_back(rect); };
    for (const double x : band.dividers) rule({x - kDividerWidth / 2, 0, kDividerWidth, height});
    for (const Rule& part : band.rules) {
      if (part.direction == Qt::Horizontal) {
        rule({part.left, part.top - kDividerWidth / 2, part.length, kDividerWidth});
      } else {
        const double length = part.length > 0 ? part.length : height - part.top;
        rule({part.left - kDividerWidth / 2, part.top, kDividerWidth, length});
      }
    }
    if (band.lineAbove > 0) rule({0, 0, width, band.lineAbove});
    if (band.lineBelow > 0) rule({0, height - band.lineBelow, width, band.lineBelow});
    return printed;
  }

  Ink textOf(const Cell& cell, const BandPrint& print) const {
    Ink ink{.kind = Ink::Kind::Text, .style = cell.style, .alignment = cell.alignment};
    QString text;
    switch (cell.shows) {
      case Cell::Shows::Text: text = cell.text; break;
      case Cell::Shows::Field: {
        const Value value = print.row()[cell.field];
        text = value.format(cell.mask);
        if (value.type() == Value::Type::Integer || value.type() == Value::Type::Number) {
          ink.number = value.toDouble();
        }
        break;
      }
      case Cell::Shows::Sum:
        text = FormatNumber(cell.sum, cell.mask);
        ink.number = cell.sum;
        break;
      case Cell::Shows::PageNumber: text = cell.text + QString::number(print.page()); break;
      case Cell::Shows::PrintedAt:
        text = cell.text + DateText(printedAt_) + ' ' + TimeText(printedAt_);
        break;
      case Cell::Shows::Picture: break;
    }
    if (cell.onPrint) {
      const QString before = text;
      cell.onPrint(print, text);
      if (text != before) ink.number.reset();
    }
    ink.lines = cell.stretches ? WrapText(text, cell.style, cell.width) : text.split('\n');
    ink.fits = cell.stretches;
    return ink;
  }

  Report& report_;
  const std::vector<Record>& rows_;
  const Record none_;
  Moment printedAt_;
  std::optional<PageBreaker> pager_;
  std::vector<std::vector<PlacedBand>> pages_;
  std::vector<PrintedBand> repeated_;
};

}  // namespace

ReportLayout LayOut(Report& report, const std::vector<Record>& rows, Moment printedAt) {
  return Run{report, rows, printedAt}.layOut();
}
