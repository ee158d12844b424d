#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <concepts>
#include <initializer_list>
#include <vector>

#include "platform/db/record.h"

/// Makes a control and names it; the other arguments are its constructor's. The layout that it is
/// put into gives it its owner.
template <class Control, class... Args>
Control* New(const QString& name, Args&&... args) {
  auto* control = new Control(std::forward<Args>(args)...);
  control->setObjectName(name);
  if constexpr (std::same_as<Control, QPlainTextEdit>) control->setTabChangesFocus(true);
  if constexpr (std::same_as<Control, QLabel>) control->setTextFormat(Qt::PlainText);
  return control;
}

/// One of the pictures in the folder "icons", by its name.
QIcon Icon(const QString& name);
QPushButton* NewButton(const QString& name, const QString& caption, const QString& icon = {});

/// Paints the inside of edits, and the background of labels that stand for fields, as for
/// mandatory fields.
void Tint(std::initializer_list<QWidget*> controls, const QColor& color);

/// Gives a label that only shows what a picker chose the look of a read-only edit.
void LookLikeAField(QLabel* label);

/// Makes what is typed into the edit upper case.
void ForceUpperCase(QLineEdit* edit);

/// A drop-down list that shows names and stands for keys.
class LookupBox : public QComboBox {
  Q_OBJECT

 public:
  LookupBox();

  /// Offers the rows' `ISN`, shown as `textField`. The chosen key stays.
  void fill(const std::vector<Record>& rows, const QString& textField = "GNOS");

  /// 0 when nothing is chosen. A key that the list lacks is kept, and shown as no choice.
  Key key() const { return currentIndex() < 0 ? unlisted_ : currentData().toInt(); }
  void setKey(Key key);

 private:
  Key unlisted_ = 0;
};

/// Radio buttons in a titled frame, numbered from 0.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& title, const QStringList& choices,
             Qt::Orientation orientation = Qt::Vertical);

  /// -1 when nothing is chosen.
  int index() const { return buttons_.checkedId(); }
  void setIndex(int index);

 signals:
  /// The user clicked a button.
  void chosen(int index);

 private:
  QButtonGroup buttons_;
};
