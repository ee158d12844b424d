#include "common/ui/color_box.h"

#include <QApplication>
#include <QPainter>
#include <array>

#include "platform/base/color.h"

namespace {

struct NamedColor {
  int stored;
  const char* name;
};

/// A system colour is its number among the system's colours, marked by the highest byte.
constexpr int System(int index) {
  return static_cast<int>(0xFF000000U | static_cast<unsigned>(index));
}

constexpr std::array<NamedColor, 29> kColors{{
    {0x000000, "Melna"},
    {0x000080, "Sarkanbrūna"},
    {0x008000, "Zaļa"},
    {0x008080, "Olīvzaļa"},
    {0x800000, "Tumši zila"},
    {0x800080, "Purpura"},
    {0x808000, "Zilganzaļa"},
    {0x808080, "Pelēka"},
    {0xC0C0C0, "Sudraba"},
    {0x0000FF, "Sarkana"},
    {0x00FF00, "Gaiši zaļa"},
    {0x00FFFF, "Dzeltena"},
    {0xFF0000, "Zila"},
    {0xFF00FF, "Fuksīna"},
    {0xFFFF00, "Ciāna"},
    {0xFFFFFF, "Balta"},
    {0xC0DCC0, "Naudas zaļa"},
    {0xF0CAA6, "Debeszila"},
    {0xF0FBFF, "Krēmkrāsa"},
    {0xA4A0A0, "Vidēji pelēka"},
    {System(5), "Loga fons"},
    {System(8), "Loga teksts"},
    {System(13), "Iezīmējuma fons"},
    {System(14), "Iezīmējuma teksts"},
    {System(15), "Pogas virsma"},
    {System(17), "Neaktīvs teksts"},
    {System(18), "Pogas teksts"},
    {System(23), "Padoma teksts"},
    {System(24), "Padoma fons"},
}};

}  // namespace

QColor ShownColor(int stored) {
  if (stored >= 0) return FromStoredColor(stored);
  const QPalette palette = QApplication::palette();
  switch (stored & 0xFF) {
    case 5: return palette.color(QPalette::Base);
    case 8: return palette.color(QPalette::Text);
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
  }
}

namespace {

QIcon Swatch(int stored) {
  QPixmap swatch{24, 14};
  swatch.fill(ShownColor(stored));
  QPainter{&swatch}.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  return swatch;
}

}  // namespace

ColorBox::ColorBox() {
  setIconSize({24, 14});
  setMaxVisibleItems(16);
  for (const auto& [stored, name] : kColors) addItem(Swatch(stored), name, stored);
}

void ColorBox::setColor(int stored) {
  while (count() > std::ssize(kColors)) removeItem(count() - 1);  // the last row's own colour
  int index = findData(stored);
  if (index < 0) {
    addItem(Swatch(stored), "Cita krāsa", stored);
    index = count() - 1;
  }
  setCurrentIndex(index);
}
