#include "common/prices.h"

QString PriceNameColumn(int level) { return QString{"ISICENA%1NOS"}.arg(level); }

QString DefaultPriceName(int level) { return QString::number(level) + ". cena"; }

double PriceWithoutVat(double withVat, double rate) { return withVat / (rate / 100 + 1); }

double PriceWithVat(double withoutVat, double rate) {
  return QString::number(withoutVat * (rate / 100 + 1), 'g', 15).toDouble();
}

QString PriceFormat(int decimals) { return "#0." + QString{decimals, '0'}; }
