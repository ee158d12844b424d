#include "platform/report/report_output.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <cmath>
#include <map>

#include "platform/base/error.h"
#include "platform/report/sheet_file.h"
#include "platform/report/text_metrics.h"
#include "platform/seat/replacing_file.h"

namespace {

QRectF InUnits(const QRectF& mm, double top) {
  return {mm.left() * kUnitsPerMm, (mm.top() + top) * kUnitsPerMm, mm.width() * kUnitsPerMm,
          mm.height() * kUnitsPerMm};
}

void Draw(QPainter& painter, const Ink& ink, double top) {
  const QRectF rect = InUnits(ink.rect, top);
  switch (ink.kind) {
    case Ink::Kind::Fill: painter.fillRect(rect, ink.color); break;
    case Ink::Kind::Picture: painter.drawImage(rect, ink.picture); break;
    case Ink::Kind::Text: {
      // A text that fits its rectangle needs no clip, which a PDF would write out each time.
      if (!ink.fits) {
        painter.save();
        painter.setClipRect(rect);
      }
      painter.setFont(FontOf(ink.style));
      painter.setPen(Qt::black);
      const double line = LineHeight(ink.style) * kUnitsPerMm;
      QRectF at{rect.left(), rect.top(), rect.width(), line};
      for (const QString& text : ink.lines) {
        painter.drawText(at, static_cast<int>(ink.alignment | Qt::AlignTop) | Qt::TextSingleLine,
                         text);
        at.translate(0, line);
      }
      if (!ink.fits) painter.restore();
      break;
    }
  }
}

}  // namespace

void PaintPage(QPainter& painter, const ReportLayout& layout, int page, double pixelsPerMm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(pixelsPerMm / kUnitsPerMm, pixelsPerMm / kUnitsPerMm);
  const double margin = layout.page.margin;
  painter.fillRect(
      QRectF{0, 0, layout.page.paperWidth() * kUnitsPerMm, layout.page.paperHeight() * kUnitsPerMm},
      Qt::white);
  painter.translate(margin * kUnitsPerMm, margin * kUnitsPerMm);
  painter.setClipRect(
      QRectF{0, 0, layout.page.width() * kUnitsPerMm, layout.page.height() * kUnitsPerMm});
  for (const PlacedBand& placed : layout.pages.at(static_cast<size_t>(page))) {
    for (const Ink& ink : placed.band.inks) Draw(painter, ink, placed.top);
    for (const QRectF& rule : placed.band.rules)
      painter.fillRect(InUnits(rule, placed.top), Qt::black);
  }
  painter.restore();
}

void SavePdf(const ReportLayout& layout, const QString& path) {
  ReplacingFile file{path};
  QPdfWriter writer{&file.device()};
  writer.setTitle(layout.caption);
  writer.setCreator(QStringLiteral("Kalvetra"));
  writer.setPageLayout(QPageLayout{QPageSize{QPageSize::A4},
                                   layout.page.orientation == Orientation::Portrait
                                       ? QPageLayout::Portrait
                                       : QPageLayout::Landscape,
                                   QMarginsF{}});
  QPainter painter;
  if (!painter.begin(&writer)) throw Error{"Failu " + path + " nevar ierakstīt !!!"};
  const double pixelsPerMm = writer.resolution() / 25.4;
  for (int page = 0; page < layout.pageCount(); ++page) {
    if (page > 0) writer.newPage();
    PaintPage(painter, layout, page, pixelsPerMm);
  }
  if (!painter.end()) throw Error{"Failu " + path + " nevar ierakstīt !!!"};
  file.commit();
}

void SaveSheet(const ReportLayout& layout, const QString& path) {
  // Columns stand where texts begin, to a tenth of a millimetre.
  const auto edge = [](const Ink& ink) { return std::lround(ink.rect.left() * 10); };

  std::vector<const PrintedBand*> bands;
  bool columnHeaderSeen = false;
  for (const auto& page : layout.pages) {
    for (const PlacedBand& placed : page) {
      const auto kind = placed.band.kind;
      if (kind == PrintedBand::Kind::PageHeader) continue;
      if (kind == PrintedBand::Kind::ColumnHeader && std::exchange(columnHeaderSeen, true))
        continue;
      bands.push_back(&placed.band);
    }
  }
  std::map<long, int> columns;
  for (const PrintedBand* band : bands) {
    for (const Ink& ink : band->inks) {
      if (ink.kind == Ink::Kind::Text) columns.emplace(edge(ink), 0);
    }
  }
  int next = 0;
  for (auto& [at, column] : columns) column = next++;

  SheetFile file{path, QFileInfo{path}.completeBaseName()};
  int row = 0;
  for (const PrintedBand* band : bands) {
    std::map<int, const Ink*> cells;
    for (const Ink& ink : band->inks) {
      const bool shown = ink.kind == Ink::Kind::Text && !ink.lines.join("").trimmed().isEmpty();
      if (shown) cells.emplace(columns.at(edge(ink)), &ink);
    }
    if (cells.empty()) continue;
    for (const auto& [column, ink] : cells) {
      if (ink->number) {
        file.number(row, column, *ink->number);
      } else {
        file.text(row, column, ink->lines.join(' '));
      }
    }
    ++row;
  }
  file.close();
}
