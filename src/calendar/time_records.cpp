#include "calendar/time_records.h"

#include "common/main_form_dati.h"
#include "platform/db/unit_of_work.h"

std::vector<Span> SplitIntoWorkingPieces(const ShopHours& hours, Moment start, Moment end) {
  end = std::max(end, start);
  std::vector<NonWorkingPeriod> periods;
  for (Moment day = DayOf(start); day <= end; day += Days{1}) hours.appendPeriods(day, periods);

  // An end inside a break that began after the start moves back to the break's start.
  for (const NonWorkingPeriod& period : periods) {
    if (period.PeriodStart < end && end < period.PeriodEnd) {
      if (period.PeriodStart > start) end = period.PeriodStart;
      break;
    }
  }

  std::vector<Span> pieces;
  Moment from = start;
  for (const NonWorkingPeriod& period : periods) {
    if (period.PeriodStart < from) continue;  // the record began inside it
    if (end <= period.PeriodStart) break;
    if (end < period.PeriodEnd) {
      // Only a record that began where this break begins can end inside it: it stays whole.
      return {{start, end}};
    }
    if (from != period.PeriodStart) pieces.push_back({from, period.PeriodStart});
    from = period.PeriodEnd;
  }
  pieces.push_back({from, end});
  return pieces;
}

bool StopTimeRecord(Key worker, Key work, Moment end) {
  UnitOfWork unit{Db()};
  const Record open = Db().row(
      "SELECT O_ZQ_TIME.ISN, O_ZQ_TIME.TIME_START, O_ZQ_TIME.ISKOMANDA, O_ZQ_TIME.ISNODALA "
      "FROM O_ZQ_TIME "
      "WHERE O_ZQ_TIME.TIME_END IS NULL AND O_ZQ_TIME.ISAGENTS = :ISAGENTS "
      "AND O_ZQ_TIME.ISZQDARBI = :ISZQDARBI ORDER BY O_ZQ_TIME.ISN",
      {{"ISAGENTS", worker}, {"ISZQDARBI", work}});
  if (!open) return false;

  const auto start = open["TIME_START"].toMoment();
  const std::vector<Span> pieces =
      start ? SplitIntoWorkingPieces(ShopHours{MainFormDati->WorkBreaks, MainFormDati->Holidays},
                                     *start, end)
            : std::vector<Span>{{end, end}};

  const Span& first = pieces.front();
  Params closing{{"ISN", open.key()}, {"TIME_END", first.end}};
  QString columns = "TIME_END = :TIME_END";
  if (start && first.start != *start) {
    closing.push_back({"TIME_START", first.start});
    columns += ", TIME_START = :TIME_START";
  }
  const int closed = unit.execute(
      "UPDATE O_ZQ_TIME SET " + columns + " WHERE ISN = :ISN AND TIME_END IS NULL", closing);
  if (closed == 0) return false;  // another seat was first

  const Moment now = Now();
  for (size_t piece = 1; piece < pieces.size(); ++piece) {
    unit.execute(
        "INSERT INTO O_ZQ_TIME (ISAGENTS, ISKOMANDA, ISNODALA, ISZQDARBI, TIME_START, TIME_END, "
        "IEVDAT, IEVLAIKS, IEVKODS) VALUES (:ISAGENTS, :ISKOMANDA, :ISNODALA, :ISZQDARBI, "
        ":TIME_START, :TIME_END, :IEVDAT, :IEVLAIKS, :IEVKODS)",
        {{"ISAGENTS", worker},
         {"ISKOMANDA", open["ISKOMANDA"]},
         {"ISNODALA", open["ISNODALA"]},
         {"ISZQDARBI", work},
         {"TIME_START", pieces[piece].start},
         {"TIME_END", pieces[piece].end},
         {"IEVDAT", DayOf(now)},
         {"IEVLAIKS", TimeText(now)},
         {"IEVKODS", MainFormDati->UserName.left(20)}});
  }
  unit.commit();
  return true;
}
