#include "planning/plan_days.h"

#include "support/seat_test.h"

namespace {

/// A line of the plan's list, as far as its marks and colours go.
Record Line(const QString& start, const QString& end, Key team = 101, int state = 0,
            int released = 1) {
  static const auto kFields =
      std::make_shared<const FieldList>(FieldList{{.name = "TIME_START"},
                                                  {.name = "TIME_END_STARPLAIKS"},
                                                  {.name = "ISKOMANDA"},
                                                  {.name = "NEPIESKIRT_DARBU"},
                                                  {.name = "VAR_DARBU"}});
  const auto moment = [](const QString& text) {
    return text.isEmpty() ? Value{} : Value{At(text)};
  };
  return {kFields, {moment(start), moment(end), team, state, released}};
}

// 20.03.2026 is a Friday, and 24.03.2026 a holiday of this shop. Team 101 is off on 25.03, with a
// time range, and on 26.03.
const PlanDays kDays{At("19.03.2026"),
                     At("27.03.2026"),
                     "01.01.2026,24.03.2026",
                     {{101, DateList{"25.03.2026|08:00-12:00|\n26.03.2026|VISI|"}}}};

QString Marks(const Record& line) {
  QString marks;
  for (const QString& mark : kDays.marks(line)) marks += mark.isEmpty() ? "." : mark;
  // One day alone is marked as among all.
  for (size_t day = 0; day < kDays.days().size(); ++day) {
    EXPECT_EQ(kDays.mark(line, kDays.days()[day]), kDays.marks(line)[static_cast<qsizetype>(day)]);
  }
  return marks;
}

TEST(PlanDays, MarkTheWorksDaysAndTheDaysOffOfItsTeam) {
  struct Case {
    Record line;
    const char* marks;  // from Thursday 19.03 to Friday 27.03
    const char* why;
  };
  const std::vector<Case> cases{
      {Line("20.03.2026 15:00", "23.03.2026 09:00"), ".XBBXBBB.", "Friday to Monday"},
      {Line("23.03.2026 08:00", "26.03.2026 17:00"), "..BBXBXX.", "the holiday stays off"},
      {Line("19.03.2026 08:00", "19.03.2026 17:00", 102), "X.BB.B...", "another team"},
      {Line("10.03.2026 08:00", "20.03.2026 10:00"), "XXBB.BBB.", "begun before the first day"},
      {Line("31.12.3000", "20.03.2026 10:00"), "..BB.BBB.", "no team could take it"},
      {Line("", "20.03.2026 10:00"), "..BB.BBB.", "no start"},
  };
  for (const auto& [line, marks, why] : cases) EXPECT_EQ(Marks(line), marks) << why;
}

TEST(PlanDays, NameAndColourTheirColumns) {
  EXPECT_EQ(DayFieldName(At("13.12.2026")), "F_13_12_2026");
  EXPECT_EQ(DayTitle(At("13.12.2026")), "13 12 26");
  EXPECT_THAT(kDays.days(), testing::SizeIs(9));
  EXPECT_THAT(PlanDays(At("20.03.2026"), At("19.03.2026"), {}, {}).days(), IsEmpty());
  EXPECT_TRUE(kDays.isDayOff(At("21.03.2026")) && kDays.isDayOff(At("24.03.2026")));
  EXPECT_FALSE(kDays.isDayOff(At("25.03.2026")));
  EXPECT_EQ(DayOffColour(), QColor(255, 192, 0));

  const auto colour = [](int state, int released) {
    return WorkColour(Line("19.03.2026", "19.03.2026", 101, state, released));
  };
  EXPECT_EQ(colour(1, 1), QColor(255, 0, 0));
  EXPECT_EQ(colour(2, 0), QColor(255, 255, 0));
  EXPECT_EQ(colour(0, 1), QColor(146, 208, 80));
  EXPECT_EQ(colour(0, 0), QColor(0, 176, 240));
}

}  // namespace
