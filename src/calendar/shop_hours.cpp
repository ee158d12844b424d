#include "calendar/shop_hours.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "platform/base/error.h"

namespace {

Error UnreadableBreak(const QString& item) {
  return Error{"Nepareizs darba laika pātraukums \"" + item + "\" !!!"};
}

std::pair<Duration, Duration> ReadBreak(const QString& item) {
  const qsizetype dash = item.indexOf('-');
  if (dash < 0) throw UnreadableBreak(item);
  const auto start = ParseTime(item.left(dash));
  const auto end = ParseTime(item.mid(dash + 1));
  if (!start || !end || *start >= 24h || *end < *start) throw UnreadableBreak(item);
  return {*start, *end};
}

}  // namespace

ShopHours::ShopHours(const QString& workBreaks, const QString& holidays) : holidays_(holidays) {
  std::vector<std::pair<Duration, Duration>> read;
  for (const QString& item : workBreaks.split(',')) {
    const QString trimmed = item.trimmed();
    if (trimmed.isEmpty()) continue;
    const auto times = ReadBreak(trimmed);
    if (times.first < times.second) read.push_back(times);
  }
  std::ranges::sort(read);
  for (const auto& times : read) {
    if (!breaks_.empty() && times.first < breaks_.back().second) {
      breaks_.back().second = std::max(breaks_.back().second, times.second);
    } else {
      breaks_.push_back(times);
    }
  }

  Duration covered = 0h;
  for (const auto& [start, end] : breaks_) {
    if (start > covered) break;
    covered = end;
  }
  coversEveryDay_ = covered >= 24h;
}

void ShopHours::checkHolidays(const QString& holidays) {
  static const QRegularExpression kSeparators{R"([,;\s]+)"};
  for (const QString& item : holidays.split(kSeparators, Qt::SkipEmptyParts)) {
    if (!DateList::isDateText(item)) {
      throw Error{"Nepareiza svētku diena \"" + item + "\" !!!"};
    }
  }
}

bool ShopHours::isWholeDayOff(Moment day) const {
  return ToQDate(day).dayOfWeek() >= Qt::Saturday || holidays_.contains(day);
}

void ShopHours::appendPeriods(Moment day, std::vector<NonWorkingPeriod>& periods) const {
  day = DayOf(day);
  if (isWholeDayOff(day)) {
    periods.push_back({day, day + Days{1}});
    return;
  }
  for (const auto& [start, end] : breaks_) periods.push_back({day + start, day + end});
}
