#include "goods/ui/color_box.h"

#include <QPixmap>
#include <array>

#include "platform/base/color.h"

namespace {

struct Named {
  const char* name;
  int color;
};

// The colours that the sibling product offers too.
constexpr std::array kColors{
    Named{"Melna", 0x000000},      Named{"Sarkanbrūna", 0x000080}, Named{"Zaļa", 0x008000},
    Named{"Olīvu", 0x008080},      Named{"Tumši zila", 0x800000},  Named{"Violeta", 0x800080},
    Named{"Zilganzaļa", 0x808000}, Named{"Pelēka", 0x808080},      Named{"Sudraba", 0xC0C0C0},
    Named{"Sarkana", 0x0000FF},    Named{"Gaiši zaļa", 0x00FF00},  Named{"Dzeltena", 0x00FFFF},
    Named{"Zila", 0xFF0000},       Named{"Fuksīna", 0xFF00FF},     Named{"Ciāna", 0xFFFF00},
    Named{"Balta", 0xFFFFFF},
};

}  // namespace

ColorBox::ColorBox() {
  for (const auto& [name, color] : kColors) addColor(name, color);
}

void ColorBox::setStoredColor(int color) {
  if (findData(color) < 0) {
    addColor(FromStoredColor(color).name(QColor::HexRgb).toUpper(), color);
  }
  setCurrentIndex(findData(color));
}

void ColorBox::addColor(const QString& name, int color) {
  QPixmap swatch{14, 14};
  swatch.fill(FromStoredColor(color));
  addItem(QIcon{swatch}, name, color);
}
