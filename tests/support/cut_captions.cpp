#include "support/cut_captions.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>

namespace {

/// What a push button's text and icon need, with the style's frame around them but not its least
/// width for buttons, which a narrow button of one sign may go below.
QSize NeededBy(const QPushButton& button) {
  QSize contents = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
  if (!button.icon().isNull()) {
    contents.rwidth() += button.iconSize().width() + 4;
    contents.setHeight(std::max(contents.height(), button.iconSize().height()));
  }
  QStyleOptionButton frame;
  frame.initFrom(&button);
  return button.style()->sizeFromContents(QStyle::CT_PushButton, &frame, contents, &button);
}

/// The room that the control's caption needs, or an empty size for a control without one.
QSize NeededBy(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->text().isEmpty()) return {};
    if (!label->wordWrap()) return label->sizeHint();
    return {0, label->heightForWidth(label->width())};
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) return NeededBy(*button);
  if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control) ||
      qobject_cast<const QToolButton*>(&control)) {
    return control.sizeHint();
  }
  if (qobject_cast<const QGroupBox*>(&control) || qobject_cast<const QAbstractSpinBox*>(&control)) {
    return control.minimumSizeHint();
  }
  if (const auto* tabs = qobject_cast<const QTabBar*>(&control)) {
    const bool across =
        tabs->shape() == QTabBar::RoundedNorth || tabs->shape() == QTabBar::RoundedSouth;
    return across ? QSize{tabs->sizeHint().width(), 0} : QSize{};
  }
  return {};
}

/// The titles of a list's columns that their columns cut: the whole title, or its longest word
/// where titles wrap.
QStringList CutTitles(const QHeaderView& header) {
  QStringList cut;
  const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  const bool wraps = (header.defaultAlignment() & Qt::TextWordWrap) != 0;
  for (int section = 0; section < header.count(); ++section) {
    const QString title = header.model()->headerData(section, Qt::Horizontal).toString();
    for (const QString& part : wraps ? title.split(' ') : QStringList{title}) {
      if (header.sectionSize(section) < header.fontMetrics().horizontalAdvance(part) + margins) {
        cut << title;
        break;
      }
    }
  }
  return cut;
}

QString CaptionOf(const QWidget& control) {
  if (const auto* tabs = qobject_cast<const QTabBar*>(&control)) {
    QStringList texts;
    for (int index = 0; index < tabs->count(); ++index) texts << tabs->tabText(index);
    return texts.join('|');
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) return box->title();
  return control.property("text").toString();
}

}  // namespace

QStringList CutShort(const QWidget& window) {
  QStringList cut;
  const QSize screen = window.screen()->availableGeometry().size();
  if (window.frameGeometry().width() > screen.width() ||
      window.frameGeometry().height() > screen.height()) {
    cut << QString{"%1: larger than the screen"}.arg(window.objectName());
  }
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    if (const auto* header = qobject_cast<const QHeaderView*>(control);
        header && header->orientation() == Qt::Horizontal) {
      for (const QString& title : CutTitles(*header)) {
        cut << QString{"%1: %2"}.arg(header->parent()->objectName(), title);
      }
    }
    const QSize needs = NeededBy(*control);
    if (control->width() < needs.width() || control->height() < needs.height()) {
      cut << QString{"%1: %2 (%3 x %4 for %5 x %6)"}
                 .arg(control->objectName(), CaptionOf(*control))
                 .arg(control->width())
                 .arg(control->height())
                 .arg(needs.width())
                 .arg(needs.height());
    }
  }
  return cut;
}
