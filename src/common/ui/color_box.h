#pragma once

#include <QComboBox>

/// A drop-down list of the standard colours, a few more, and the colours of the system, each as the
/// database stores it: 0x00BBGGRR, or a negative number for a system colour.
class ColorBox : public QComboBox {
 public:
  ColorBox();

  int color() const { return currentData().toInt(); }
  /// Chooses the colour. One that the list lacks is added to it, so that it stays as it was.
  void setColor(int stored);
};

/// How a stored colour looks here; a system colour is the one that this desktop gives that role.
QColor ShownColor(int stored);
