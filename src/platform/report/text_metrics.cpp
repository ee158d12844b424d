#include "platform/report/text_metrics.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>

namespace {

constexpr double kMmPerPoint = 25.4 / 72;

}  // namespace

QFont FontOf(const TextStyle& style) {
  QFont font{style.family};
  font.setPixelSize(static_cast<int>(std::lround(style.points * kMmPerPoint * kUnitsPerMm)));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double LineHeight(const TextStyle& style) {
  return QFontMetricsF{FontOf(style)}.lineSpacing() / kUnitsPerMm;
}

QStringList WrapText(const QString& text, const TextStyle& style, double width) {
  QStringList lines;
  const QFont font = FontOf(style);
  for (const QString& paragraph : QString{text}.replace("\r\n", "\n").split('\n')) {
    if (paragraph.isEmpty()) {
      lines << QString{};
      continue;
    }
    QTextLayout layout{paragraph, font};
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width * kUnitsPerMm);
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
  }
  return lines;
}
