#include "calendar/working_time.h"

#include "support/shop_test.h"

namespace {

constexpr auto kHintBreaks =
    "00:00-7:45,9:45-10:00,12:00-13:00,15:00-15:15,17:15-17:30,19:30-24:00";

class WorkingTime : public ShopTest {
 protected:
  WorkingTime() { shopHours(kHintBreaks); }

  static void shopHours(const QString& breaks, const QString& holidays = {}) {
    MainFormDati->WorkBreaks = breaks;
    MainFormDati->Holidays = holidays;
  }

  /// "moved start → end" of a work of so many hours.
  static QString work(const QString& start, double hours) {
    Moment moved = At(start);
    const Moment end = GetDarbaBeigas(moved, FromHours(hours));
    return MomentText(moved) + " → " + MomentText(end);
  }

  static double hoursBetween(const QString& from, const QString& to) {
    return ToHours(GetWorkingTime(At(from), At(to)));
  }
};

TEST_F(WorkingTime, AWorkSkipsBreaksWeekendsAndHolidays) {
  shopHours(kHintBreaks, "01.01.2026,19.03.2026");
  const std::vector<std::tuple<const char*, double, const char*>> cases{
      {"16.03.2026 07:00", 4, "16.03.2026 7:45:00 → 16.03.2026 12:00:00"},
      {"16.03.2026 07:45", 16, "16.03.2026 7:45:00 → 17.03.2026 15:00:00"},
      {"16.03.2026 12:00", 0, "16.03.2026 13:00:00 → 16.03.2026 13:00:00"},
      {"16.03.2026 13:00", 2, "16.03.2026 13:00:00 → 16.03.2026 15:00:00"},
      {"16.03.2026 09:45", 0.25, "16.03.2026 10:00:00 → 16.03.2026 10:15:00"},
      // Only one following period is skipped by the start; the end skips them all.
      {"13.03.2026 20:00", 2, "15.03.2026 → 16.03.2026 9:45:00"},
      {"13.03.2026 18:00", 1, "13.03.2026 18:00:00 → 13.03.2026 19:00:00"},
      // Thursday is a holiday.
      {"18.03.2026 19:00", 2, "18.03.2026 19:00:00 → 20.03.2026 9:15:00"},
  };
  for (const auto& [start, hours, expected] : cases) {
    EXPECT_EQ(work(start, hours), expected) << start << ' ' << hours;
  }
}

TEST_F(WorkingTime, EveryDayIsCoveredWhateverTheOrderOfQuestions) {
  EXPECT_EQ(work("15.04.2026 10:00", 1), "15.04.2026 10:00:00 → 15.04.2026 11:00:00");
  EXPECT_EQ(work("16.03.2026 07:00", 4), "16.03.2026 7:45:00 → 16.03.2026 12:00:00");
  EXPECT_EQ(hoursBetween("02.03.2026 07:45", "02.03.2026 12:00"), 4);
  EXPECT_EQ(work("31.12.2030 19:00", 40), "31.12.2030 19:00:00 → 06.01.2031 19:00:00");
}

TEST_F(WorkingTime, WorkingTimeLeavesOutWhatTheBreaksCover) {
  EXPECT_EQ(hoursBetween("16.03.2026 07:45", "16.03.2026 12:00"), 4);
  EXPECT_EQ(hoursBetween("16.03.2026 10:00", "16.03.2026 12:30"), 2);
  EXPECT_EQ(hoursBetween("16.03.2026 12:30", "16.03.2026 12:40"), 0);
  EXPECT_EQ(hoursBetween("13.03.2026 17:00", "16.03.2026 10:00"), 4.25);
  EXPECT_EQ(hoursBetween("16.03.2026 10:00", "16.03.2026 08:00"), -2);
  EXPECT_EQ(hoursBetween("16.03.2026 10:00", "16.03.2026 10:00"), 0);
  EXPECT_EQ(ToHours(GetWorkingTime(kZeroDay, At("16.03.2026 10:00"))), 0);
  EXPECT_EQ(ToHours(GetWorkingTime(At("16.03.2026 10:00"), kZeroDay)), 0);
}

TEST_F(WorkingTime, BreaksAreReadInAnyOrderAndBadOnesAreNamed) {
  shopHours(" 19:30-24:00, 12:00-13:00,11:00-12:30,00:00-7:45,");
  EXPECT_EQ(work("16.03.2026 10:00", 2), "16.03.2026 10:00:00 → 16.03.2026 14:00:00");
  EXPECT_EQ(work("16.03.2026 19:00", 1), "16.03.2026 19:00:00 → 17.03.2026 8:15:00");

  for (const QString bad : {"9:45-1x:00", "12:00-11:00", "12:00", "24:00-24:00", "7-8"}) {
    shopHours("00:00-7:45," + bad + ",19:30-24:00");
    EXPECT_EQ(FailureOf([] { work("16.03.2026 10:00", 1); }),
              "Nepareizs darba laika pātraukums \"" + bad + "\" !!!");
  }
  shopHours("");
  EXPECT_EQ(work("16.03.2026 22:00", 4), "16.03.2026 22:00:00 → 17.03.2026 2:00:00");
  EXPECT_EQ(work("14.03.2026 10:00", 1), "16.03.2026 → 16.03.2026 1:00:00");
}

TEST_F(WorkingTime, ANewBreakTextReplacesTheWholeCalendar) {
  EXPECT_EQ(work("16.03.2026 12:30", 1), "16.03.2026 13:00:00 → 16.03.2026 14:00:00");
  MainFormDati->WorkBreaks = "12:00-12:15";
  EXPECT_EQ(work("16.03.2026 12:30", 1), "16.03.2026 12:30:00 → 16.03.2026 13:30:00");
  MainFormDati->Holidays = "16.03.2026";
  EXPECT_EQ(work("16.03.2026 12:30", 1), "17.03.2026 → 17.03.2026 1:00:00");
}

TEST_F(WorkingTime, AQuestionTooBigForTheCalendarFailsAlone) {
  const auto overflow = "Periods par lielu darba laika sadalē (GetDarbaBeigas)!!! StartTime=";
  EXPECT_EQ(FailureOf([] { GetWorkingTime(At("01.01.1700"), At("01.01.2100")); }),
            QString{overflow} + "01.01.1700");
  EXPECT_EQ(hoursBetween("16.03.2026 07:45", "16.03.2026 12:00"), 4);
  EXPECT_EQ(work("02.06.1800 10:00", 1), "02.06.1800 10:00:00 → 02.06.1800 11:00:00");
  EXPECT_LE(ShopCalendar().NonWorkingPeriodCount(), NonWorkingPeriods::kMostPeriods);

  shopHours("00:00-12:00,12:00-24:00");
  EXPECT_EQ(FailureOf([] { work("18.03.2026 10:00", 1); }), QString{overflow} + "18.03.2026");
  EXPECT_EQ(work("18.03.2026 10:00", 0), "19.03.2026 → 19.03.2026");
}

TEST_F(WorkingTime, DaysOffMoveTheWholeWorkToTheNextDay) {
  const auto daysOff = [this](const char* text, const QString& start, double hours) {
    const Key team = insert("N_AGENTS", {{"GNOS", "Komanda"}, {"NESTRADA_DATUMS", text}});
    Moment moved = At(start);
    GetAgentDarbaBeigas(team, moved, FromHours(hours));
    return MomentText(moved);
  };
  // Tuesday the 17th is the team's day off.
  EXPECT_EQ(daysOff("17.03.2026|VISI|\r\n", "16.03.2026 10:00", 12), "18.03.2026 10:00:00");
  EXPECT_EQ(daysOff("17.03.2026|VISI|\r\n", "16.03.2026 14:00", 9), "18.03.2026 14:00:00")
      << "the last day that the work touches counts too";
  EXPECT_EQ(daysOff("17.03.2026|10:00-12:00|\r\n", "17.03.2026 12:30", 1), "18.03.2026 13:00:00");
  EXPECT_EQ(daysOff("17.03.2026|VISI|\r\n", "16.03.2026 10:00", 2), "16.03.2026 10:00:00");
  EXPECT_EQ(daysOff("VISI|VISI|\r\n", "16.03.2026 12:30", 2), "16.03.2026 13:00:00");
  EXPECT_EQ(daysOff("", "16.03.2026 12:30", 2), "16.03.2026 12:30:00");
  Moment start = At("16.03.2026 12:30");
  GetAgentDarbaBeigas(999, start, 2h);
  EXPECT_EQ(start, At("16.03.2026 12:30")) << "no such worker or team";
}

TEST_F(WorkingTime, TheClockShowsDateHoursAndMinutes) {
  at("18.03.2026 09:05:07");
  EXPECT_EQ(GetNowDateTimeText(), "18.03.2026 9:05");
  at("01.12.2026 23:59:59");
  EXPECT_EQ(GetNowDateTimeText(), "01.12.2026 23:59");
}

}  // namespace
