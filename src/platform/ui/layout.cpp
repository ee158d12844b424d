#include "platform/ui/layout.h"

#include <QLabel>

LayoutItem::LayoutItem(const char* label) : widget(new QLabel{label}) {}

LayoutItem Grow(LayoutItem item, int share) {
  item.share = share;
  return item;
}

Fields::Fields(std::initializer_list<Line> lines) {
  layout_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  for (const auto& [label, item] : lines) {
    if (item.widget) {
      layout_->addRow(label, item.widget);
    } else {
      layout_->addRow(label, item.layout);
    }
  }
}

QLayout* Flush(QLayout* layout) {
  layout->setContentsMargins({});
  return layout;
}

QGroupBox* Group(const QString& title, QLayout* content) {
  auto* group = new QGroupBox{title};
  group->setLayout(content);
  return group;
}

QWidget* Page(const QString& name, QLayout* content) {
  auto* page = new QWidget;
  page->setObjectName(name);
  page->setLayout(content);
  return page;
}
