#pragma once

// Layouts written the way the screen reads:
//
//     setLayout(Column{
//         Fields{{"Nosaukums", GNOS}, {"Kods", KODS}},
//         Row{Stretch{}, btSaglabat, btAizvert},
//     });

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <concepts>
#include <initializer_list>

/// Empty room that takes what is left over.
struct Stretch {};

/// A widget, a nested layout, a label's text, or a Stretch.
struct LayoutItem {
  LayoutItem(QWidget* control) : widget(control) {}
  template <std::convertible_to<QLayout*> Nested>
  LayoutItem(const Nested& nested) : layout(nested) {}
  LayoutItem(const char* label);
  LayoutItem(Stretch) : share(1) {}

  QWidget* widget = nullptr;
  QLayout* layout = nullptr;
  int share = 0;
};

/// The item takes this share of the spare room of its row or column.
LayoutItem Grow(LayoutItem item, int share = 1);

template <QBoxLayout::Direction kDirection>
class Box {
 public:
  Box(std::initializer_list<LayoutItem> items) {
    for (const LayoutItem& item : items) {
      if (item.widget) {
        layout_->addWidget(item.widget, item.share);
      } else if (item.layout) {
        layout_->addLayout(item.layout, item.share);
      } else {
        layout_->addStretch(item.share);
      }
    }
  }
  operator QLayout*() const { return layout_; }

 private:
  QBoxLayout* layout_ = new QBoxLayout{kDirection};
};
using Row = Box<QBoxLayout::LeftToRight>;
using Column = Box<QBoxLayout::TopToBottom>;

/// Labelled controls, one under the other.
class Fields {
 public:
  struct Line {
    QString label;
    LayoutItem item;
  };
  Fields(std::initializer_list<Line> lines);
  operator QLayout*() const { return layout_; }

 private:
  QFormLayout* layout_ = new QFormLayout;
};

/// Without the margin that a layout keeps around itself.
QLayout* Flush(QLayout* layout);
QGroupBox* Group(const QString& title, QLayout* content);
/// A plain widget around a layout, such as a page of a tab widget.
QWidget* Page(const QString& name, QLayout* content);

/// Tab moves through the controls in this order, from the first on; they are laid out already.
void TabOrder(std::initializer_list<QWidget*> controls);
