#pragma once

#include <QFont>
#include <QStringList>

#include "platform/report/report.h"

// Texts are measured and drawn in hundredths of a millimetre, with fonts of that pixel size, so
// that the lines of a text break in the same places on every device.

inline constexpr double kUnitsPerMm = 100;

QFont FontOf(const TextStyle& style);
/// The height of one line, in millimetres.
double LineHeight(const TextStyle& style);
/// The lines of the text within the width, broken between words where it can be, and within a
/// word that is longer than the width.
QStringList WrapText(const QString& text, const TextStyle& style, double width);
