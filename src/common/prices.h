#pragma once

#include <QString>

/// The sale price levels of a goods item, PARDCENA1 to PARDCENA16.
inline constexpr int kPriceLevels = 16;

/// The column of N_ISI that holds the name of a price level.
QString PriceNameColumn(int level);
/// The name of a price level that has none of its own: "1. cena".
QString DefaultPriceName(int level);

/// The price without VAT of a price with VAT, at a rate in percent.
double PriceWithoutVat(double withVat, double rate);
/// The price with VAT of a price without it, to the 15 digits that a double holds: 10 at 21 %
/// gives 12.1, not 12.100000000000001. It is not rounded to cents.
double PriceWithVat(double withoutVat, double rate);

/// How prices are shown and typed: "#0." and a zero for each decimal.
QString PriceFormat(int decimals);
