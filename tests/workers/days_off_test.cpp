#include "workers/days_off.h"

#include "support/seat_test.h"

namespace {

QStringList Shown(const std::vector<DayOffItem>& items) {
  QStringList shown;
  for (const DayOffItem& item : items) shown << item.shown;
  return shown;
}

TEST(DaysOff, LinesAreWrittenAsOtherProgramsReadThem) {
  EXPECT_EQ(DatedLine(MakeDay(2024, 3, 5), Hours{"9:00", "15:00"}), "05.03.2024|9:00-15:00|\n");
  EXPECT_EQ(DatedLine(std::nullopt, std::nullopt), "VISI|VISI|\n");
  EXPECT_EQ(WeeklyLine(6, std::nullopt), "6|VISI|\n");
  EXPECT_EQ(WeeklyLine(0, Hours{"15:00", "9:00"}), "VISI|15:00-9:00|\n");
  EXPECT_EQ(kDayOffHours.size(), 17);
  // A last line that another program left without its line feed keeps its own line.
  EXPECT_EQ(WithLine("6|VISI|", "7|VISI|\n"), "6|VISI|\n7|VISI|\n");
  EXPECT_EQ(WithLine("", "7|VISI|\n"), "7|VISI|\n");
}

TEST(DaysOff, DatedLinesShowEveryDateForWhatIsNoDate) {
  const QString text = "05.03.2024| 9:00-15:00 |\nVISI|VISI|\n\nx|7:00-8:00|junk\n5.3.2024|VISI";
  EXPECT_THAT(Shown(DatedItems(text)),
              ElementsAre("05.03.2024 | 9:00-15:00", "    VISI   | VISI", "    VISI   | ",
                          "    VISI   | 7:00-8:00", "05.03.2024 | "));
  EXPECT_THAT(DatedItems(""), IsEmpty());
}

TEST(DaysOff, AnUnreadableWeekdayHidesNoLineAfterIt) {
  const QString text = "1|9:00-15:00|\n4| VISI|\nVISI|VISI|\nabc|VISI|\n0|VISI|\n7|8:00-9:00|\n";
  EXPECT_THAT(Shown(WeeklyItems(text)),
              ElementsAre("Pirmdiena  | 9:00-15:00", "Ceturdiena |  VISI", "   VISAS   | VISI",
                          "   VISAS   | VISI", "   VISAS   | VISI", "Svētdiena  | 8:00-9:00"));
}

TEST(DaysOff, ADeleteRemovesExactlyTheLineShown) {
  const QString text = "VISI|VISI|\n05.03.2024|VISI|\nnodate|VISI|\n05.03.2024|VISI|\nVISI|VISI|";
  const std::vector<DayOffItem> items = DatedItems(text);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(WithoutItem(text, items[2]),
            "VISI|VISI|\n05.03.2024|VISI|\n05.03.2024|VISI|\nVISI|VISI|");
  EXPECT_EQ(WithoutItem(text, items[3]), "VISI|VISI|\n05.03.2024|VISI|\nnodate|VISI|\nVISI|VISI|");
  EXPECT_EQ(WithoutItem(text, items[4]),
            "VISI|VISI|\n05.03.2024|VISI|\nnodate|VISI|\n05.03.2024|VISI|\n");
}

}  // namespace
