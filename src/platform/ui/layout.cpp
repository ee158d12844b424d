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

void TabOrder(std::initializer_list<QWidget*> controls) {
  // The chain is a ring: were the last control of the window to come before its first, Qt would
  // find them in order already. A stop at the end of the ring lets the first move all the same.
  QWidget end{(*controls.begin())->window()};
  end.setFocusPolicy(Qt::TabFocus);
  for (const auto* next = controls.begin() + 1; next < controls.end(); ++next) {
    QWidget::setTabOrder(*(next - 1), *next);
  }
}

QWidget* Page(const QString& name, QLayout* content) {
  auto* page = new QWidget;
  page->setObjectName(name);
  page->setLayout(content);
  return page;
}
