#include "shopfloor/ui/screen_look.h"

#include <QFrame>
#include <QPushButton>

#include "platform/ui/layout.h"

QFont ScreenFont(int pixels, bool bold, const QString& family) {
  QFont font{QStringList{family, "Liberation Sans"}};
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void Paint(QWidget* widget, const QColor& color, QPalette::ColorRole role) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

void MakePanel(QFrame* panel, QPushButton* button, const QColor& color, QSize size,
               const QFont& font) {
  panel->setAutoFillBackground(true);
  panel->setFixedSize(size);
  Paint(panel, color);
  button->setFlat(true);
  button->setFont(font);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  panel->setLayout(Flush(Column{button}));
}
