#pragma once

#include <QString>
#include <set>

#include "platform/base/moment.h"

/// The days whose date, written "dd.MM.yyyy", stands anywhere in a text: the holidays of the
/// settings, or the days off of a worker or a team. "01.05.2026|VISI|" lists 1 May 2026.
class DateList {
 public:
  DateList() = default;
  explicit DateList(const QString& text);

  /// Whether the text is a date written "dd.MM.yyyy" and nothing else.
  static bool isDateText(QStringView text);

  /// Whether the text itself was empty; a text that names no date is not.
  bool isEmptyText() const { return emptyText_; }
  bool contains(Moment day) const { return days_.contains(DayOf(day)); }
  /// Whether a listed day lies from the first day to the last, both included.
  bool anyFrom(Moment firstDay, Moment lastDay) const;

 private:
  bool emptyText_ = true;
  std::set<Moment> days_;
};
