#include "calendar/date_list.h"

namespace {

constexpr int kDateLength = 10;  // "dd.MM.yyyy"

/// Whether the text begins with digits and dots where a date has them.
bool LooksLikeDate(QStringView text) {
  for (int i = 0; i < kDateLength; ++i) {
    const bool separator = i == 2 || i == 5;
    if (separator ? text[i] != '.' : !text[i].isDigit()) return false;
  }
  return true;
}

}  // namespace

DateList::DateList(const QString& text) : emptyText_(text.isEmpty()) {
  // Every place where a date's text can stand, so that the list names exactly the days whose text
  // the whole text holds.
  for (qsizetype at = 0; at + kDateLength <= text.size(); ++at) {
    const QStringView window = QStringView{text}.mid(at, kDateLength);
    if (!LooksLikeDate(window)) continue;
    if (const auto day = ParseDate(window.toString())) days_.insert(*day);
  }
}

bool DateList::isDateText(QStringView text) {
  return text.size() == kDateLength && LooksLikeDate(text) && ParseDate(text.toString());
}

bool DateList::anyFrom(Moment firstDay, Moment lastDay) const {
  const auto next = days_.lower_bound(DayOf(firstDay));
  return next != days_.end() && *next <= lastDay;
}
