#pragma once

#include <QString>
#include <optional>

/// Rounds halves away from zero, judging by the decimal number that the double stands for: 1.005
/// gives 1.01.
double RoundTo(double number, int decimals);

/// The number with a decimal comma and no more digits than it needs (15 at most).
QString NumberText(double number);

/// The number by a mask such as "0", "0.00", "0.###" or "#,##0.00". After the point "0" is a digit
/// that is always shown and "#" one shown when needed; a comma groups thousands with blanks. An
/// empty mask gives NumberText.
QString FormatNumber(double number, QStringView mask);

/// Reads a number written with a decimal comma or point.
std::optional<double> ParseNumber(const QString& text);
std::optional<int> ParseInteger(QStringView text);
