#include "platform/base/moment.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kJulianDayOfEpoch = 2440588;

QString TwoDigits(qint64 number) { return QString::number(number).rightJustified(2, '0'); }

}  // namespace

Duration FromHours(double hours) {
  // Far beyond any work and far inside the range of a moment, so that an absurd stored length
  // stays too long for the calendar instead of overflowing.
  constexpr double kMostHours = 1e9;
  return Duration{std::llround(std::clamp(hours, -kMostHours, kMostHours) * Duration{1h}.count())};
}

QDate ToQDate(Moment moment) {
  return QDate::fromJulianDay(std::chrono::floor<Days>(moment).time_since_epoch().count() +
                              kJulianDayOfEpoch);
}

Moment FromQDate(QDate date) { return Moment{Days{date.toJulianDay() - kJulianDayOfEpoch}}; }

QString FormatMoment(Moment moment, const QString& pattern) {
  return QLocale::c().toString(
      QDateTime::fromMSecsSinceEpoch(moment.time_since_epoch().count(), Qt::UTC), pattern);
}

QString DateText(Moment moment) {
  const QDate date = ToQDate(moment);
  return TwoDigits(date.day()) + '.' + TwoDigits(date.month()) + '.' +
         QString::number(date.year()).rightJustified(4, '0');
}

QString TimeText(Moment moment) { return DurationText(TimeOfDay(moment)); }

QString MomentText(Moment moment) {
  if (moment == DayOf(moment)) return DateText(moment);
  return DateText(moment) + ' ' + TimeText(moment);
}

QString DurationText(Duration length) {
  if (length <= -1s) return '-' + DurationText(-length);
  return HoursMinutesText(length) + ':' + TwoDigits(length % 1min / 1s);
}

QString HoursMinutesText(Duration length) {
  if (length <= -1min) return '-' + HoursMinutesText(-length);
  return QString::number(length / 1h) + ':' + TwoDigits(length % 1h / 1min);
}

std::optional<Moment> ParseDate(const QString& text) {
  static const QRegularExpression kDate{R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})\s*$)"};
  const auto match = kDate.match(text);
  const QDate date{match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt()};
  if (!date.isValid()) return std::nullopt;
  return FromQDate(date);
}

std::optional<Duration> ParseTime(const QString& text) {
  static const QRegularExpression kTime{R"(^\s*(\d{1,2}):([0-5]?\d)(?::([0-5]?\d))?\s*$)"};
  const auto match = kTime.match(text);
  const Duration time = match.captured(1).toInt() * 1h + match.captured(2).toInt() * 1min +
                        match.captured(3).toInt() * 1s;
  if (!match.hasMatch() || time > 24h) return std::nullopt;
  return time;
}

std::optional<Moment> ParseMoment(const QString& text) {
  const QString trimmed = text.trimmed();
  const auto day = ParseDate(trimmed.section(' ', 0, 0));
  if (!day || !trimmed.contains(' ')) return day;
  const auto time = ParseTime(trimmed.section(' ', 1));
  if (!time) return std::nullopt;
  return *day + *time;
}
