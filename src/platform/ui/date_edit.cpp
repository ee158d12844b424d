#include "platform/ui/date_edit.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "platform/seat/clock.h"
#include "platform/ui/messages.h"

namespace {

using Section = QDateTimeEdit::Section;

/// The earliest date stands for none, and shows as a blank.
constexpr Moment kNoDate = MakeDay(1800, 1, 1);

/// A picker moves on by itself when a part is full; the separator typed next would skip a part.
bool IsSpareSeparator(const QKeyEvent& key, const QLineEdit& text) {
  return (key.text() == "." || key.text() == ":") && text.hasSelectedText();
}

bool IsSeparator(QChar character) {
  return character == '.' || character == ':' || character == ',';
}
bool IsSeparator(const QString& text) { return text.size() == 1 && IsSeparator(text[0]); }

int WidthOf(Section section) { return section == QDateTimeEdit::YearSection ? 4 : 2; }

/// A first digit that no second one can follow, as 4 for a day or 7 for an hour.
bool EndsEarly(Section section, QChar first) {
  const int highest = [section] {
    switch (section) {
      case QDateTimeEdit::DaySection: return 3;
      case QDateTimeEdit::MonthSection: return 1;
      case QDateTimeEdit::HourSection: return 2;
      case QDateTimeEdit::MinuteSection:
      case QDateTimeEdit::SecondSection: return 5;
      default: return 9;
    }
  }();
  return first.digitValue() > highest;
}

int PartOf(const QDateTime& value, Section section) {
  switch (section) {
    case QDateTimeEdit::DaySection: return value.date().day();
    case QDateTimeEdit::MonthSection: return value.date().month();
    case QDateTimeEdit::YearSection: return value.date().year();
    case QDateTimeEdit::HourSection: return value.time().hour();
    case QDateTimeEdit::MinuteSection: return value.time().minute();
    case QDateTimeEdit::SecondSection: return value.time().second();
    default: return 0;
  }
}

/// A part as the picker's format writes it; only a bare "H" drops the leading zero.
QString PartText(const QDateTimeEdit& picker, const QDateTime& value, Section section) {
  const bool bare = section == QDateTimeEdit::HourSection && !picker.displayFormat().contains("HH");
  return QString::number(PartOf(value, section)).rightJustified(bare ? 1 : WidthOf(section), '0');
}

QChar SeparatorOf(const QDateTimeEdit& picker) {
  for (const QChar character : picker.displayFormat()) {
    if (!character.isLetter()) return character;
  }
  return '.';
}

/// Whether the point is on the arrow that opens a picker's calendar.
bool OnArrow(const QDateTimeEdit& picker, QPoint point) {
  QStyleOptionComboBox option;
  option.initFrom(&picker);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  return picker.style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, point, &picker) ==
         QStyle::SC_ComboBoxArrow;
}

bool IsDigit(QChar character) { return character >= '0' && character <= '9'; }
bool IsDigit(const QString& text) { return text.size() == 1 && IsDigit(text[0]); }

/// A key that only changes what the next one types: Shift for ":", AltGr, Caps Lock.
bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock: return true;
    default: return false;
  }
}

/// Whether a key types its text: no Ctrl or Alt held, or both, which is AltGr on Windows.
bool TypesText(const QKeyEvent& key) {
  const auto held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  return held == Qt::NoModifier || held == (Qt::ControlModifier | Qt::AltModifier);
}

/// The action of a line edit's menu that pastes: its text ends with the paste shortcut in every
/// language.
QAction* PasteActionOf(const QMenu& menu) {
  const QString shortcut =
      '\t' + QKeySequence{QKeySequence::Paste}.toString(QKeySequence::NativeText);
  for (QAction* action : menu.actions()) {
    if (action->text().endsWith(shortcut)) return action;
  }
  return nullptr;
}

}  // namespace

template <class Picker>
Typed<Picker>::Typed() {
  this->lineEdit()->installEventFilter(this);
}

template <class Picker>
std::optional<QString> Typed<Picker>::settle() {
  if (!entry_) return std::nullopt;
  const QString typed = entryText().first;
  const QDateTime value = typedValue();
  const int last = std::min(entry_->current, this->sectionCount() - 1);
  entry_.reset();
  if (!value.isValid() || !exists(value)) {
    showValue();
    return refusal(typed);
  }
  this->setDateTime(value);
  showValue();
  this->setCurrentSection(this->sectionAt(last));
  return std::nullopt;
}

template <class Picker>
void Typed<Picker>::settleShowing() {
  if (const auto refused = settle()) ShowMessage(*refused);
}

template <class Picker>
QDateTime Typed<Picker>::typedValue() const {
  const QDateTime base = startingPoint();
  int year = base.date().year(), month = base.date().month(), day = base.date().day();
  int hour = base.time().hour(), minute = base.time().minute(), second = base.time().second();
  for (int index = 0; index < this->sectionCount(); ++index) {
    const QString& digits = entry_->digits[index];
    if (digits.isEmpty()) continue;
    const int typed = digits.toInt();
    switch (this->sectionAt(index)) {
      case QDateTimeEdit::DaySection: day = typed; break;
      case QDateTimeEdit::MonthSection: month = typed; break;
      case QDateTimeEdit::YearSection: year = typed; break;
      case QDateTimeEdit::HourSection: hour = typed; break;
      case QDateTimeEdit::MinuteSection: minute = typed; break;
      case QDateTimeEdit::SecondSection: second = typed; break;
      default: break;
    }
  }
  const QDate date{year, month, day};
  const QTime time{hour, minute, second};
  if (!date.isValid() || !time.isValid()) return {};
  return QDateTime{date, time, Qt::UTC};
}

template <class Picker>
void Typed<Picker>::typeDigit(QChar digit) {
  if (!entry_) {
    // Typing starts in the part that Tab or a click chose, unless the whole text is selected.
    const QLineEdit& text = *this->lineEdit();
    const bool wholeSelected = text.hasSelectedText() && text.selectedText() == text.text();
    const bool chosen = partChosen_ || (clicked_ && !wholeSelected);
    entry_ = Entry{.first = chosen ? std::max(this->currentSectionIndex(), 0) : 0};
    entry_->current = entry_->first;
    entry_->afterClick = clicked_ && entry_->first > 0;
    entry_->digits.resize(this->sectionCount());
    partChosen_ = clicked_ = false;
  }
  feed(digit);
  if (isFull()) return settleShowing();
  showEntry();
}

template <class Picker>
void Typed<Picker>::typeSeparator() {
  feed('.');
  if (isFull()) return settleShowing();
  showEntry();
}

template <class Picker>
bool Typed<Picker>::feed(QChar key) {
  Entry& entry = *entry_;
  if (isFull()) return false;
  const Section section = this->sectionAt(entry.current);
  QString& part = entry.digits[entry.current];
  if (IsDigit(key)) {
    part += key;
    entry.keys += key;
    if (part.size() == WidthOf(section) || (part.size() == 1 && EndsEarly(section, key))) {
      part = part.rightJustified(WidthOf(section), '0');
      ++entry.current;
    }
    return true;
  }
  if (entry.afterClick && !entry.separated) {
    // Digits and a separator typed after a click on a later part are a whole value, read from
    // the first part wherever the click was.
    const QString keys = entry.keys;
    entry = Entry{.digits = std::vector<QString>(entry.digits.size())};
    for (const QChar digit : keys) feed(digit);
    entry.separated = true;
    return feed(key);
  }
  // After a full part the separator is only typed out of habit; a year ends by its four digits.
  if (part.isEmpty() || section == QDateTimeEdit::YearSection) return true;
  entry.separated = true;
  part = part.rightJustified(WidthOf(section), '0');
  ++entry.current;
  return true;
}

template <class Picker>
void Typed<Picker>::paste(const QString& text) {
  if (this->isReadOnly()) return;
  entry_ = Entry{.digits = std::vector<QString>(this->sectionCount())};
  partChosen_ = clicked_ = false;
  const QString pasted = text.trimmed();
  bool readable = !pasted.isEmpty();
  for (const QChar key : pasted) {
    readable = readable && (IsDigit(key) || IsSeparator(key)) && feed(key);
  }
  if (!readable) {
    entry_.reset();
    showValue();
    return ShowMessage(refusal(pasted));
  }
  settleShowing();
}

template <class Picker>
void Typed<Picker>::takeOverPaste(QMenu& menu) {
  QAction* action = PasteActionOf(menu);
  if (!action) return;
  QObject::disconnect(action, &QAction::triggered, this->lineEdit(), nullptr);
  QObject::connect(action, &QAction::triggered, this,
                   [this] { paste(QGuiApplication::clipboard()->text()); });
}

template <class Picker>
void Typed<Picker>::erase() {
  Entry& entry = *entry_;
  if (entry.digits[entry.current].isEmpty() && entry.current > entry.first) --entry.current;
  entry.digits[entry.current].chop(1);
  entry.keys.chop(1);
  if (entry.current == entry.first && entry.digits[entry.current].isEmpty()) {
    entry_.reset();
    return showValue();
  }
  showEntry();
}

template <class Picker>
std::pair<QString, int> Typed<Picker>::entryText() const {
  const QDateTime base = startingPoint();
  const QChar separator = SeparatorOf(*this);
  QString text;
  qsizetype cursor = 0;
  for (int index = 0; index < this->sectionCount(); ++index) {
    if (index > 0) text += separator;
    const QString& digits = entry_->digits[index];
    if (index == entry_->current) cursor = text.size() + digits.size();
    text += digits.isEmpty() ? PartText(*this, base, this->sectionAt(index)) : digits;
  }
  return {text, static_cast<int>(cursor)};
}

template <class Picker>
void Typed<Picker>::showEntry() {
  const auto [text, cursor] = entryText();
  const QSignalBlocker quiet{this->lineEdit()};
  this->lineEdit()->setText(text);
  this->lineEdit()->setCursorPosition(cursor);
}

template <class Picker>
void Typed<Picker>::showValue() {
  const QSignalBlocker quiet{this->lineEdit()};
  this->lineEdit()->setText(isBlank() ? this->specialValueText()
                                      : this->textFromDateTime(this->dateTime()));
}

template <class Picker>
void Typed<Picker>::keyPressEvent(QKeyEvent* event) {
  if (entry_ && IsModifierKey(event->key())) return;
  if (TypesText(*event) && !this->isReadOnly()) {
    if (IsDigit(event->text())) return typeDigit(event->text()[0]);
    if (entry_ && IsSeparator(event->text())) return typeSeparator();
  }
  if (event->matches(QKeySequence::Paste)) return paste(QGuiApplication::clipboard()->text());
  if (entry_) {
    if (event->key() == Qt::Key_Backspace) return erase();
    if (event->key() == Qt::Key_Escape) {
      entry_.reset();
      return showValue();
    }
    settleShowing();
  }
  const bool isTab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (isTab && isBlank()) {
    const bool back = event->key() == Qt::Key_Backtab || event->modifiers() & Qt::ShiftModifier;
    QWidget::focusNextPrevChild(!back);
    return;
  }
  if (!IsSpareSeparator(*event, *this->lineEdit())) Picker::keyPressEvent(event);
}

template <class Picker>
void Typed<Picker>::contextMenuEvent(QContextMenuEvent* event) {
  settleShowing();
  Picker::contextMenuEvent(event);
}

template <class Picker>
void Typed<Picker>::mousePressEvent(QMouseEvent* event) {
  settleShowing();
  partChosen_ = false;
  // A picker with a calendar takes a press on its frame for one on a step button; only its arrow
  // does anything, and a press elsewhere just gives it the focus.
  if (this->calendarPopup() && !OnArrow(*this, event->position().toPoint())) {
    event->accept();
    return;
  }
  Picker::mousePressEvent(event);
}

template <class Picker>
void Typed<Picker>::focusInEvent(QFocusEvent* event) {
  partChosen_ = false;
  clicked_ = event->reason() == Qt::MouseFocusReason;
  Picker::focusInEvent(event);
}

template <class Picker>
void Typed<Picker>::focusOutEvent(QFocusEvent* event) {
  // Another program or a message box taking the activation ends no entry: it goes on when the
  // person comes back.
  if (entry_ && event->reason() == Qt::ActiveWindowFocusReason) {
    Picker::focusOutEvent(event);
    return showEntry();
  }
  settleShowing();
  Picker::focusOutEvent(event);
}

template <class Picker>
bool Typed<Picker>::focusNextPrevChild(bool next) {
  settleShowing();
  // An empty picker has no parts to step through.
  if (isBlank()) return QWidget::focusNextPrevChild(next);
  const bool left = Picker::focusNextPrevChild(next);
  partChosen_ = !left;
  return left;
}

template <class Picker>
bool Typed<Picker>::event(QEvent* event) {
  // A shortcut such as Alt+letter acts on what the picker holds, so what was typed comes first.
  if (event->type() == QEvent::ShortcutOverride && entry_) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!TypesText(key) && !IsModifierKey(key.key()) && !key.matches(QKeySequence::Paste)) {
      settleShowing();
    }
  }
  return Picker::event(event);
}

template <class Picker>
bool Typed<Picker>::eventFilter(QObject* watched, QEvent* event) {
  if (watched != this->lineEdit()) return Picker::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      settleShowing();
      partChosen_ = false;
      clicked_ = true;
      break;
    case QEvent::MouseButtonRelease:
      // The middle button pastes the selection of X11.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
          QGuiApplication::clipboard()->supportsSelection()) {
        paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
      }
      break;
    case QEvent::Drop:
      if (const QMimeData* dropped = static_cast<QDropEvent*>(event)->mimeData();
          dropped->hasText()) {
        event->accept();
        paste(dropped->text());
        return true;
      }
      break;
    case QEvent::ChildPolished:
      // The menu of the line edit, as it opens.
      if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child())) {
        takeOverPaste(*menu);
      }
      break;
    default: break;
  }
  return Picker::eventFilter(watched, event);
}

template <class Picker>
QValidator::State Typed<Picker>::validate(QString& input, int& pos) const {
  // What is being typed is judged whole, once it is settled.
  if (entry_) return QValidator::Intermediate;
  return Picker::validate(input, pos);
}

template class Typed<QDateEdit>;
template class Typed<QTimeEdit>;

DateEdit::DateEdit() {
  setTimeSpec(Qt::UTC);
  setDisplayFormat("dd.MM.yyyy");
  setCalendarPopup(true);
  setMinimumDate(ToQDate(kNoDate));
  setSpecialValueText(" ");
  setDay(std::nullopt);
}

std::optional<Moment> DateEdit::day() const {
  if (date() == minimumDate()) return std::nullopt;
  return FromQDate(date());
}

void DateEdit::setDay(std::optional<Moment> moment) { setDate(ToQDate(moment.value_or(kNoDate))); }

QDateTime DateEdit::startingPoint() const {
  return day() ? dateTime() : QDateTime{ToQDate(Today()), QTime{0, 0}, Qt::UTC};
}

bool DateEdit::exists(const QDateTime& value) const { return value.date() > minimumDate(); }

QString DateEdit::refusal(const QString& typed) const {
  return "Ievadīts nekorekts datums \"" + typed + "\" !!!";
}

void DateEdit::mousePressEvent(QMouseEvent* event) {
  Typed::mousePressEvent(event);
  const QDate today = ToQDate(Today());
  if (!day()) calendarWidget()->setCurrentPage(today.year(), today.month());
}

void DateEdit::stepBy(int steps) {
  if (day()) {
    QDateEdit::stepBy(steps);
  } else {
    setDay(Today());
  }
}

TimeEdit::TimeEdit(const QString& format) {
  setTimeSpec(Qt::UTC);
  setDisplayFormat(format);
}

bool TimeEdit::exists(const QDateTime& value) const { return value.time().isValid(); }

QString TimeEdit::refusal(const QString& typed) const {
  return "Ievadīts nekorekts laiks \"" + typed + "\" !!!";
}

void TimeEdit::setTimeOfDay(Duration time) {
  setTime(QTime::fromMSecsSinceStartOfDay(static_cast<int>((time % 24h).count())));
}
