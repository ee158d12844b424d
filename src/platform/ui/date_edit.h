#pragma once

#include <QDateEdit>
#include <QTimeEdit>
#include <optional>
#include <vector>

#include "platform/base/moment.h"

class QMenu;

/// A picker that takes what a person types whole. The digits fill its parts from the first one,
/// or from the part chosen with Tab or a click, whatever the selection; the picker holds the typed
/// value once the last part is full, a command reads it or the picker is left, and refuses a value
/// that does not exist instead of turning it into another. A pasted text is read as typed keys.
template <class Picker>
class Typed : public Picker {
 public:
  /// Ends what is being typed: the picker then holds it, or shows again what it held. Gives the
  /// refusal's text when the typed value does not exist.
  std::optional<QString> settle();

 protected:
  Typed();

  /// What the parts that were not typed are taken from.
  virtual QDateTime startingPoint() const { return this->dateTime(); }
  virtual bool exists(const QDateTime& value) const = 0;
  virtual QString refusal(const QString& typed) const = 0;

  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  QValidator::State validate(QString& input, int& pos) const override;

 private:
  struct Entry {
    int first = 0;
    int current = 0;
    std::vector<QString> digits;
    /// Typing began in a later part that a click chose.
    bool afterClick = false;
    /// The digits as typed, before any part was padded.
    QString keys;
    bool separated = false;
  };

  void typeDigit(QChar digit);
  void typeSeparator();
  /// Adds a digit or a separator to the entry; false when the entry is already full.
  bool feed(QChar key);
  bool isFull() const { return entry_->current == this->sectionCount(); }
  void erase();
  /// Takes a pasted or dropped text as if its keys were typed into the empty picker.
  void paste(const QString& text);
  /// Lets the paste of the line edit's own menu go through paste() too.
  void takeOverPaste(QMenu& menu);
  /// The text of what is being typed over what the picker held, and where the cursor stands.
  std::pair<QString, int> entryText() const;
  void showEntry();
  void showValue();
  /// Settles, and says so in a box when the typed value does not exist.
  void settleShowing();
  bool isBlank() const {
    return !this->specialValueText().isEmpty() && this->dateTime() == this->minimumDateTime();
  }
  QDateTime typedValue() const;

  std::optional<Entry> entry_;
  /// Tab chose a part inside the picker: typing starts there.
  bool partChosen_ = false;
  /// The mouse put the cursor where it stands.
  bool clicked_ = false;
};

/// A date picker that can be empty. Typing into an empty one starts from today.
class DateEdit : public Typed<QDateEdit> {
 public:
  DateEdit();

  std::optional<Moment> day() const;
  void setDay(std::optional<Moment> moment);

 protected:
  QDateTime startingPoint() const override;
  bool exists(const QDateTime& value) const override;
  QString refusal(const QString& typed) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void stepBy(int steps) override;
};

/// A picker for a time of day, or for a length of less than a day.
class TimeEdit : public Typed<QTimeEdit> {
 public:
  explicit TimeEdit(const QString& format = "H:mm:ss");

  Duration timeOfDay() const { return Duration{time().msecsSinceStartOfDay()}; }
  void setTimeOfDay(Duration time);

 protected:
  bool exists(const QDateTime& value) const override;
  QString refusal(const QString& typed) const override;
};
