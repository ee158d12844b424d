#include "platform/ui/bind.h"

#include <QDynamicPropertyChangeEvent>
#include <QScopedValueRollback>

#include "platform/base/numbers.h"
#include "platform/ui/wiring.h"

namespace {

/// The property of a bound edit that holds its mask.
constexpr auto kMask = "mask";

Field FieldOf(const Dataset& data, const QString& name) {
  return data.isOpen() ? data.fields()[data.fields().indexOf(name)] : Field{};
}

/// Ties one control to one field. It belongs to the dataset, so it never outlives its values.
class Binding : public QObject {
 public:
  using Show = std::function<void(const Value&)>;
  using Allow = std::function<void(bool editing)>;

  Binding(QWidget* control, Dataset& data, QString field, Show show, const Allow& allow)
      : QObject(&data), data_(data), field_(std::move(field)), show_(std::move(show)) {
    connect(control, &QObject::destroyed, this, [this] { delete this; });
    connect(&data, &Dataset::currentChanged, this, &Binding::refresh);
    connect(&data, &Dataset::fieldChanged, this, [this](const QString& changed) {
      // A field that no table stores may be calculated from the one that changed.
      if (changed.compare(field_, Qt::CaseInsensitive) == 0 ||
          FieldOf(data_, field_).table.isEmpty()) {
        refresh();
      }
    });
    connect(&data, &Dataset::stateChanged, this, [this, allow] { allow(data_.isEditing()); });
    allow(data.isEditing());
    refresh();
  }

  /// Whenever the control signals, stores what `read` gives; no result means "not a value yet".
  template <class Control, class Signal>
  void storeOn(Control* control, Signal signal, std::function<std::optional<Value>()> read) {
    connect(control, signal, this, [this, read = std::move(read)] {
      if (busy_ || !data_.isEditing()) return;
      const QScopedValueRollback busy{busy_, true};
      if (const auto value = read()) data_.set(field_, *value);
    });
  }

  /// Shows the field again whenever the control's property changes.
  void refreshOn(QObject* control, const char* property) {
    property_ = property;
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == property_) {
      refresh();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void refresh() {
    if (busy_) return;
    const QScopedValueRollback busy{busy_, true};
    Guarded([this] { show_(data_[field_]); });
  }

  Dataset& data_;
  QString field_;
  Show show_;
  QByteArray property_;
  /// Set while the control and the field are being made equal, in either direction.
  bool busy_ = false;
};

template <class Edit>
Binding::Allow WritableWhileEditing(Edit* edit) {
  return [edit](bool editing) { edit->setReadOnly(!editing); };
}

Binding::Allow EnabledWhileEditing(QWidget* control) {
  return [control](bool editing) { control->setEnabled(editing); };
}

/// Saving takes what is being typed into a picker, or is refused with it.
template <class Picker>
void SettleOnFlush(Picker* picker, Dataset& data, QObject* binding) {
  QObject::connect(&data, &Dataset::flushRequested, binding, [picker] {
    if (const auto refused = picker->settle()) throw Refusal{*refused, picker->objectName()};
  });
}

Value TextOrNull(const QString& text) { return text.isEmpty() ? Value{} : Value{text}; }

std::optional<Value> Parse(const QString& text, Value::Type type) {
  const auto valueOf = [](const auto& parsed) {
    return parsed ? std::optional<Value>{std::in_place, *parsed} : std::nullopt;
  };
  const bool isText = type == Value::Type::Text || type == Value::Type::Bytes;
  if (isText || text.trimmed().isEmpty()) return isText ? TextOrNull(text) : Value{};
  if (type == Value::Type::Integer) return valueOf(ParseInteger(text));
  if (type == Value::Type::Timestamp) return valueOf(ParseMoment(text));
  return valueOf(ParseNumber(text));
}

void LimitToColumn(QLineEdit* edit, const Field& field) {
  if (edit && field.width > 0) edit->setMaxLength(field.width);
}

}  // namespace

void Bind(QLineEdit* edit, Dataset& data, const QString& field, const QString& mask) {
  edit->setProperty(kMask, mask);
  const auto show = [=, &data](const Value& value) {
    LimitToColumn(edit, FieldOf(data, field));
    edit->setText(value.format(edit->property(kMask).toString()));
    edit->setCursorPosition(0);
  };
  const auto read = [=, &data] { return Parse(edit->text(), FieldOf(data, field).type); };
  auto* binding = new Binding{edit, data, field, show, WritableWhileEditing(edit)};
  binding->refreshOn(edit, kMask);
  binding->storeOn(edit, &QLineEdit::textEdited, read);
  QObject::connect(&data, &Dataset::flushRequested, binding, [=] {
    if (!edit->isModified()) return;
    if (!read()) {
      throw Refusal{"Ievadīta nekorekta vērtība \"" + edit->text() + "\" !!!", edit->objectName()};
    }
    if (edit->hasFocus()) emit edit->editingFinished();
  });
}

void SetMask(QLineEdit* edit, const QString& mask) { edit->setProperty(kMask, mask); }

void Bind(QPlainTextEdit* memo, Dataset& data, const QString& field) {
  const auto show = [memo](const Value& value) { memo->setPlainText(value.toText()); };
  // The sibling product reads these texts too, and ends its lines with CR LF.
  const auto read = [memo] { return TextOrNull(memo->toPlainText().replace("\n", "\r\n")); };
  (new Binding{memo, data, field, show, WritableWhileEditing(memo)})
      ->storeOn(memo, &QPlainTextEdit::textChanged, read);
}

void Bind(QLabel* label, Dataset& data, const QString& field, const QString& mask) {
  const auto show = [=](const Value& value) { label->setText(value.format(mask)); };
  new Binding{label, data, field, show, [](bool) {}};
}

void Bind(QCheckBox* box, Dataset& data, const QString& field) {
  const auto show = [box](const Value& value) { box->setChecked(value.isT() || value == 1); };
  const auto read = [=, &data] {
    if (FieldOf(data, field).type == Value::Type::Text) return Value{box->isChecked() ? "T" : "F"};
    return Value{box->isChecked() ? 1 : 0};
  };
  (new Binding{box, data, field, show, EnabledWhileEditing(box)})
      ->storeOn(box, &QCheckBox::toggled, read);
}

void Bind(LookupBox* box, Dataset& data, const QString& field) {
  const auto show = [box](const Value& value) { box->setKey(value.toInt()); };
  (new Binding{box, data, field, show, EnabledWhileEditing(box)})
      ->storeOn(box, &QComboBox::activated, [box] { return Value{box->key()}; });
}

void BindText(QComboBox* box, Dataset& data, const QString& field) {
  const auto show = [=, &data](const Value& value) {
    LimitToColumn(box->lineEdit(), FieldOf(data, field));
    box->setCurrentIndex(box->findText(value.toText()));
    box->setEditText(value.toText());
  };
  const auto read = [box] { return TextOrNull(box->currentText()); };
  auto* binding = new Binding{box, data, field, show, EnabledWhileEditing(box)};
  binding->storeOn(box, &QComboBox::activated, read);
  if (box->isEditable()) binding->storeOn(box->lineEdit(), &QLineEdit::textEdited, read);
}

void Bind(RadioGroup* group, Dataset& data, const QString& field) {
  const auto show = [group](const Value& value) { group->setIndex(value.toInt()); };
  (new Binding{group, data, field, show, EnabledWhileEditing(group)})
      ->storeOn(group, &RadioGroup::chosen, [group] { return Value{group->index()}; });
}

void Bind(DateEdit* date, Dataset& data, const QString& field) {
  const auto show = [date](const Value& value) { date->setDay(value.toMoment()); };
  auto* binding = new Binding{date, data, field, show, EnabledWhileEditing(date)};
  binding->storeOn(date, &QDateEdit::dateChanged, [date] { return Value{date->day()}; });
  SettleOnFlush(date, data, binding);
}

void Bind(TimeEdit* time, Dataset& data, const QString& field) {
  const auto show = [time](const Value& value) {
    time->setTimeOfDay(TimeOfDay(value.toMoment().value_or(kZeroDay)));
  };
  auto* binding = new Binding{time, data, field, show, EnabledWhileEditing(time)};
  binding->storeOn(time, &QTimeEdit::timeChanged, [time] { return Value{time->timeOfDay()}; });
  SettleOnFlush(time, data, binding);
}

void Bind(DateEdit* date, TimeEdit* time, Dataset& data, const QString& field) {
  const auto show = [=](const Value& value) {
    date->setDay(value.toMoment());
    time->setTimeOfDay(TimeOfDay(value.toMoment().value_or(kZeroDay)));
  };
  const auto allow = [=](bool editing) {
    date->setEnabled(editing);
    time->setEnabled(editing);
  };
  const auto read = [=] { return date->day() ? Value{*date->day() + time->timeOfDay()} : Value{}; };
  auto* binding = new Binding{date, data, field, show, allow};
  binding->storeOn(date, &QDateEdit::dateChanged, read);
  binding->storeOn(time, &QTimeEdit::timeChanged, read);
  SettleOnFlush(date, data, binding);
  SettleOnFlush(time, data, binding);
}
