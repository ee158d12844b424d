#pragma once

#include <QColor>

// The database and the settings store a colour as the integer 0x00BBGGRR.

inline QColor FromStoredColor(int stored) {
  return {stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF};
}

inline int ToStoredColor(const QColor& color) {
  return color.red() | color.green() << 8 | color.blue() << 16;
}
