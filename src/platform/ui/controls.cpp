#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QValidator>

namespace {

class UpperCase : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int& /*cursor*/) const override {
    text = text.toUpper();
    return Acceptable;
  }
};

}  // namespace

void LookLikeAField(QLabel* label) {
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(80);
  label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QIcon Icon(const QString& name) { return QIcon{":/icons/" + name + ".svg"}; }

QPushButton* NewButton(const QString& name, const QString& caption, const QString& icon) {
  auto* button = New<QPushButton>(name, caption);
  if (!icon.isEmpty()) button->setIcon(Icon(icon));
  return button;
}

void Tint(std::initializer_list<QWidget*> controls, const QColor& color) {
  for (QWidget* control : controls) {
    QPalette palette = control->palette();
    if (qobject_cast<QLabel*>(control)) {
      // A label that shows what a picker chose has no field of its own to colour.
      control->setAutoFillBackground(true);
      palette.setColor(QPalette::Window, color);
    } else {
      palette.setColor(QPalette::Base, color);
    }
    if (qobject_cast<QComboBox*>(control)) palette.setColor(QPalette::Button, color);
    control->setPalette(palette);
  }
}

void ForceUpperCase(QLineEdit* edit) { edit->setValidator(new UpperCase{edit}); }

LookupBox::LookupBox() {
  // Long lists must neither be measured item by item nor open over the whole screen.
  setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(16);
  setMaxVisibleItems(15);
  setStyleSheet("combobox-popup: 0");
}

void LookupBox::fill(const std::vector<Record>& rows, const QString& textField) {
  const Key chosen = key();
  const QSignalBlocker quiet{this};
  clear();
  for (const Record& row : rows) addItem(row[textField].toText(), row.key());
  setKey(chosen);
}

void LookupBox::setKey(Key key) {
  unlisted_ = key;
  setCurrentIndex(findData(key));
}

RadioGroup::RadioGroup(const QString& title, const QStringList& choices,
                       Qt::Orientation orientation)
    : QGroupBox(title) {
  auto* box = new QBoxLayout{
      orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this};
  for (int index = 0; const QString& choice : choices) {
    auto* button = new QRadioButton{choice};
    buttons_.addButton(button, index++);
    box->addWidget(button);
  }
  connect(&buttons_, &QButtonGroup::idClicked, this, &RadioGroup::chosen);
}

void RadioGroup::setIndex(int index) {
  buttons_.setExclusive(false);  // or the last ticked button could not be cleared
  for (auto* button : buttons_.buttons()) button->setChecked(buttons_.id(button) == index);
  buttons_.setExclusive(true);
}
