#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "platform/base/moment.h"

// A worker's or a team's own non-working times, as lines of text: a first field, a bar, the hours
// ("9:00-15:00", or VISI for the whole day), a bar and a line feed. In NESTRADA_DATUMS the first
// field is a date "dd.MM.yyyy" or VISI for every date; in NESTRADA_DIENAS a weekday from 1 for
// Monday, or VISI for every weekday. Other programs find a day off by its date text alone.

/// The hours that the pickers offer, "7:00" to "23:00".
extern const QStringList kDayOffHours;
/// Monday first.
extern const QStringList kWeekdayNames;

/// A line as the list shows it, and where it stands in the stored text.
struct DayOffItem {
  QString shown;
  qsizetype from = 0;
  qsizetype length = 0;
};

std::vector<DayOffItem> DatedItems(const QString& text);
std::vector<DayOffItem> WeeklyItems(const QString& text);

struct Hours {
  QString from;
  QString to;
};

/// No day means every date, no hours the whole day.
QString DatedLine(std::optional<Moment> day, const std::optional<Hours>& hours);
/// Weekday 1 is Monday, 0 every weekday.
QString WeeklyLine(int weekday, const std::optional<Hours>& hours);

/// The text with the line at its end, after a line feed that a last line may lack.
QString WithLine(const QString& text, const QString& line);
/// The text without exactly the item's line.
QString WithoutItem(const QString& text, const DayOffItem& item);
