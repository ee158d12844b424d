#pragma once

#include <QComboBox>

/// A choice of colours, each a value as the database stores it (0x00BBGGRR).
class ColorBox : public QComboBox {
 public:
  ColorBox();

  int storedColor() const { return currentData().toInt(); }
  /// A colour that is not among the offered ones is offered from now on.
  void setStoredColor(int color);

 private:
  void addColor(const QString& name, int color);
};
