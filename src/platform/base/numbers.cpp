#include "platform/base/numbers.h"

#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>

namespace {

/// Drops the binary noise beyond the 15 decimal digits that a double holds reliably.
double WithoutNoise(double number) {
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                     std::chars_format::scientific, 14);
  std::from_chars(digits.data(), written.ptr, number);
  return number;
}

}  // namespace

double RoundTo(double number, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(WithoutNoise(number * scale)) / scale + 0.0;  // + 0.0 turns -0 into 0
}

QString NumberText(double number) {
  return QString::number(WithoutNoise(number) + 0.0, 'f', QLocale::FloatingPointShortest)
      .replace('.', ',');
}

QString FormatNumber(double number, QStringView mask) {
  if (mask.isEmpty()) return NumberText(number);
  const qsizetype point = mask.indexOf('.');
  const QStringView places = point < 0 ? QStringView{} : mask.mid(point + 1);
  const int decimals = static_cast<int>(places.size());
  const double rounded = RoundTo(number, decimals);

  const QString digits = QString::number(std::abs(rounded), 'f', decimals);
  QString whole = digits.section('.', 0, 0);
  QString fraction = digits.section('.', 1);
  while (fraction.size() > places.count('0') && fraction.endsWith('0')) fraction.chop(1);
  if (mask.contains(',')) {
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, ' ');
  }
  return (rounded < 0 ? "-" : "") + whole + (fraction.isEmpty() ? "" : ",") + fraction;
}

std::optional<double> ParseNumber(const QString& text) {
  bool ok = false;
  const double number = QString{text}.remove(' ').replace(',', '.').toDouble(&ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> ParseInteger(QStringView text) {
  bool ok = false;
  const int number = text.toInt(&ok);
  if (!ok) return std::nullopt;
  return number;
}
