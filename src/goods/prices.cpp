#include "goods/prices.h"

double PriceWithoutVat(double withVat, double rate) { return withVat / (rate / 100 + 1); }

double PriceWithVat(double withoutVat, double rate) {
  return QString::number(withoutVat * (rate / 100 + 1), 'g', 15).toDouble();
}

QString PriceFormat(int decimals) { return "#0." + QString{decimals, '0'}; }
