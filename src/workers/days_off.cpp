#include "workers/days_off.h"

#include <functional>

#include "platform/base/numbers.h"

const QStringList kDayOffHours = [] {
  QStringList hours;
  for (int hour = 7; hour <= 23; ++hour) hours << QString::number(hour) + ":00";
  return hours;
}();

const QStringList kWeekdayNames{"Pirmdiena",  "Otrdiena",  "Trešdiena", "Ceturdiena",
                                "Piektdiena", "Sestdiena", "Svētdiena"};

namespace {

constexpr auto kEvery = "VISI";
constexpr qsizetype kPrefixWidth = 11;

QString Prefix(const QString& field) { return field.leftJustified(kPrefixWidth) + "| "; }

QString DatePrefix(const QString& field) {
  const auto day = ParseDate(field.trimmed());
  return day ? Prefix(DateText(*day)) : "    VISI   | ";
}

/// An unreadable weekday shows like every weekday, and the lines after it still show.
QString WeekdayPrefix(const QString& field) {
  const auto weekday = ParseInteger(field.trimmed());
  if (!weekday || *weekday < 1 || *weekday > kWeekdayNames.size()) return "   VISAS   | ";
  return Prefix(kWeekdayNames[*weekday - 1]);
}

/// Line by line, so that a line that cannot be read leaves the next one as it is.
std::vector<DayOffItem> Items(const QString& text,
                              const std::function<QString(const QString&)>& prefix,
                              bool trimHours) {
  std::vector<DayOffItem> items;
  for (qsizetype at = 0; at < text.size();) {
    const qsizetype feed = text.indexOf('\n', at);
    const qsizetype end = feed < 0 ? text.size() : feed + 1;
    const QString line = text.mid(at, (feed < 0 ? text.size() : feed) - at);
    const qsizetype bar = line.indexOf('|');
    const QString first = bar < 0 ? QString{} : line.left(bar);
    const QString rest = line.mid(bar + 1);
    const QString hours = rest.contains('|') ? rest.left(rest.indexOf('|')) : QString{};
    items.push_back({prefix(first) + (trimHours ? hours.trimmed() : hours), at, end - at});
    at = end;
  }
  return items;
}

QString HoursField(const std::optional<Hours>& hours) {
  return hours ? hours->from + '-' + hours->to : kEvery;
}

}  // namespace

std::vector<DayOffItem> DatedItems(const QString& text) { return Items(text, DatePrefix, true); }

std::vector<DayOffItem> WeeklyItems(const QString& text) {
  return Items(text, WeekdayPrefix, false);
}

QString DatedLine(std::optional<Moment> day, const std::optional<Hours>& hours) {
  return (day ? DateText(*day) : kEvery) + '|' + HoursField(hours) + "|\n";
}

QString WeeklyLine(int weekday, const std::optional<Hours>& hours) {
  return (weekday == 0 ? kEvery : QString::number(weekday)) + '|' + HoursField(hours) + "|\n";
}

QString WithLine(const QString& text, const QString& line) {
  const bool unfinished = !text.isEmpty() && !text.endsWith('\n');
  return text + (unfinished ? "\n" : "") + line;
}

QString WithoutItem(const QString& text, const DayOffItem& item) {
  return text.left(item.from) + text.mid(item.from + item.length);
}
