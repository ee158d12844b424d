#pragma once

#include <QString>

/// The price without VAT of a price with VAT, at a rate in percent.
double PriceWithoutVat(double withVat, double rate);
/// The price with VAT of a price without it, to the 15 digits that a double holds: 10 at 21 %
/// gives 12.1, not 12.100000000000001. It is not rounded to cents.
double PriceWithVat(double withoutVat, double rate);

/// How prices are shown and typed: "#0." and a zero for each decimal.
QString PriceFormat(int decimals);
