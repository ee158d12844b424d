#pragma once

#include <QDate>
#include <QString>
#include <chrono>
#include <optional>

// Time is counted in whole milliseconds on the shop's wall clock. There is no time zone, so
// equality is exact and summer time shifts nothing.
using Duration = std::chrono::milliseconds;
using Moment = std::chrono::local_time<Duration>;

using namespace std::chrono_literals;
using Days = std::chrono::days;

constexpr Moment MakeDay(int year, unsigned month, unsigned day) {
  return std::chrono::local_days{std::chrono::year{year} / month / day};
}

/// The database stores a duration, or a bare time of day, as a timestamp counted from this day.
inline constexpr Moment kZeroDay = MakeDay(1899, 12, 30);

/// Midnight at the start of the moment's day.
constexpr Moment DayOf(Moment moment) { return std::chrono::floor<Days>(moment); }
constexpr Duration TimeOfDay(Moment moment) { return moment - DayOf(moment); }

constexpr double ToHours(Duration length) {
  return std::chrono::duration<double, std::chrono::hours::period>{length}.count();
}
constexpr double ToDays(Duration length) {
  return std::chrono::duration<double, Days::period>{length}.count();
}
/// Rounds to the nearest millisecond.
Duration FromHours(double hours);

QDate ToQDate(Moment moment);
Moment FromQDate(QDate date);

/// The moment in one of Qt's date and time patterns, whatever the machine's locale.
QString FormatMoment(Moment moment, const QString& pattern);
/// "31.12.2026"
QString DateText(Moment moment);
/// "9:05:00"
QString TimeText(Moment moment);
/// "31.12.2026 9:05:00", or the date alone at midnight.
QString MomentText(Moment moment);
/// "26:05:00": the hours do not wrap at a day, and parts of a second are dropped.
QString DurationText(Duration length);
/// "26:05": as DurationText, with the seconds dropped.
QString HoursMinutesText(Duration length);

/// Reads "31.12.2026" or "1.2.2026".
std::optional<Moment> ParseDate(const QString& text);
/// Reads "9:05" or "09:05:30", from "0:00" up to and including "24:00".
std::optional<Duration> ParseTime(const QString& text);
/// Reads a date, with or without a time after it.
std::optional<Moment> ParseMoment(const QString& text);
