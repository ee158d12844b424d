#include "planning/plan_days.h"

#include "common/texts.h"
#include "platform/base/color.h"

namespace {

// The shop's colours, as stored: 0x00BBGGRR.
constexpr int kOrange = 49407;
constexpr int kRed = 255;
constexpr int kYellow = 65535;
constexpr int kGreen = 5296274;
constexpr int kBlue = 15773696;

/// O_ZQ_DARBUPLANS.NEPIESKIRT_DARBU
enum class Assignment { Assigned = 0, NotToBeAssigned = 1, Frozen = 2 };

bool IsWeekend(Moment day) { return ToQDate(day).dayOfWeek() >= Qt::Saturday; }

}  // namespace

QString DayFieldName(Moment day) { return "F_" + ReplaceChars(DateText(day), ".", "_"); }

QString DayTitle(Moment day) { return FormatMoment(day, "dd MM yy"); }

QColor DayOffColour() { return FromStoredColor(kOrange); }

QColor WorkColour(const Record& line) {
  switch (static_cast<Assignment>(line["NEPIESKIRT_DARBU"].toInt())) {
    case Assignment::NotToBeAssigned: return FromStoredColor(kRed);
    case Assignment::Frozen: return FromStoredColor(kYellow);
    case Assignment::Assigned: break;
  }
  return FromStoredColor(line["VAR_DARBU"].toInt() == 1 ? kGreen : kBlue);
}

PlanDays::PlanDays(Moment firstDay, Moment lastDay, const QString& holidays,
                   std::map<Key, DateList> teamDaysOff)
    : holidays_(holidays), teamDaysOff_(std::move(teamDaysOff)) {
  for (Moment day = DayOf(firstDay); day <= DayOf(lastDay); day += Days{1}) days_.push_back(day);
}

bool PlanDays::isDayOff(Moment day) const { return IsWeekend(day) || holidays_.contains(day); }

QString PlanDays::mark(const Record& line, Moment day) const {
  return LineDays{*this, line}.mark(day);
}

QStringList PlanDays::marks(const Record& line) const {
  const LineDays lineDays{*this, line};
  QStringList marks;
  marks.reserve(std::ssize(days_));
  for (const Moment day : days_) marks << lineDays.mark(day);
  return marks;
}

PlanDays::LineDays::LineDays(const PlanDays& days, const Record& line)
    : days_(days),
      start_(line["TIME_START"].toMoment().value_or(kZeroDay)),
      end_(line["TIME_END_STARPLAIKS"].toMoment().value_or(kZeroDay)) {
  const auto team = days.teamDaysOff_.find(line["ISKOMANDA"].toInt());
  if (team != days.teamDaysOff_.end()) teamDaysOff_ = &team->second;
}

QString PlanDays::LineDays::mark(Moment day) const {
  const bool dayOff = days_.isDayOff(day);
  const bool runs =
      start_ > kZeroDay && end_ > kZeroDay && DayOf(start_) <= day && day <= DayOf(end_);
  if (runs && !dayOff) return "X";
  if (dayOff || (teamDaysOff_ && teamDaysOff_->contains(day))) return "B";
  return {};
}
