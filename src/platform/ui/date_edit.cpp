#include "platform/ui/date_edit.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/seat/clock.h"

namespace {

/// The earliest date stands for none, and shows as a blank.
constexpr Moment kNoDate = MakeDay(1800, 1, 1);

/// A picker moves on by itself when a part is full; the separator typed next would skip a part.
bool IsSpareSeparator(const QKeyEvent& key, const QLineEdit& text) {
  return (key.text() == "." || key.text() == ":") && text.hasSelectedText();
}

}  // namespace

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

void DateEdit::keyPressEvent(QKeyEvent* event) {
  const bool isDigit = event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
  if (isDigit && !day() && !isReadOnly()) {
    setDay(Today());
    setSelectedSection(DaySection);
  }
  if (!IsSpareSeparator(*event, *lineEdit())) QDateEdit::keyPressEvent(event);
}

void DateEdit::mousePressEvent(QMouseEvent* event) {
  QDateEdit::mousePressEvent(event);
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

void TimeEdit::keyPressEvent(QKeyEvent* event) {
  if (!IsSpareSeparator(*event, *lineEdit())) QTimeEdit::keyPressEvent(event);
}

void TimeEdit::setTimeOfDay(Duration time) {
  setTime(QTime::fromMSecsSinceStartOfDay(static_cast<int>((time % 24h).count())));
}
