#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSize>

class QFrame;
class QPushButton;
class QWidget;

// The terminal and work control are read from a distance: large type and coloured panels.

/// The font at a size in pixels; Liberation Sans where the family is missing.
QFont ScreenFont(int pixels, bool bold = false, const QString& family = "Microsoft Sans Serif");

/// Gives one role of the widget's palette the colour.
void Paint(QWidget* widget, const QColor& color, QPalette::ColorRole role = QPalette::Window);

/// Makes the frame a panel of the size and colour, filled by a large flat button in the font.
void MakePanel(QFrame* panel, QPushButton* button, const QColor& color, QSize size,
               const QFont& font);
