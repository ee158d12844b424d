#include "platform/base/color.h"
#include "platform/base/numbers.h"
#include "platform/db/sql_text.h"
#include "support/seat_test.h"

TEST(Numbers, AreWrittenWithACommaAndHalvesAwayFromZero) {
  const std::vector<std::tuple<double, QString, QString>> cases{
      {1.005, "0.00", "1,01"}, {-2.5, "0", "-3"},       {-0.004, "0.00", "0,00"},
      {2.5, "0.###", "2,5"},   {3, "0.##", "3"},        {1234567.891, "#,##0.00", "1 234 567,89"},
      {0.1 + 0.2, "", "0,3"},  {1e9, "", "1000000000"}, {0.285, "0.0#", "0,29"},
  };
  for (const auto& [number, mask, text] : cases) EXPECT_EQ(FormatNumber(number, mask), text);
}

TEST(Numbers, AreReadWithACommaOrAPoint) {
  EXPECT_EQ(ParseNumber("1 200,5"), 1200.5);
  EXPECT_EQ(ParseNumber("-0.25"), -0.25);
  for (const auto* text : {"", "abc", "1,2,3", "nan", "inf"})
    EXPECT_FALSE(ParseNumber(text)) << text;
}

TEST(Moments, AreWrittenAndReadTheLatvianWay) {
  EXPECT_EQ(MomentText(At("2.3.2026 09:05")), "02.03.2026 9:05:00");
  EXPECT_EQ(MomentText(kZeroDay), "30.12.1899");
  EXPECT_EQ(MomentText(kZeroDay + 15min), "30.12.1899 0:15:00");
  EXPECT_EQ(FormatMoment(At("29.03.2026 3:30"), "HH:mm"), "03:30");  // skipped by summer time
  EXPECT_EQ(DurationText(26h + 5min + 7999ms), "26:05:07");
  EXPECT_EQ(HoursMinutesText(-90min), "-1:30");
  EXPECT_EQ(ParseTime("24:00"), 24h);
  for (const auto* text : {"", "31.02.2026", "1.1.26", "01.01.2026 24:01", "01.01.2026 9:60"}) {
    EXPECT_FALSE(ParseMoment(text)) << text;
  }
}

TEST(Colors, AreStoredBlueFirst) {
  EXPECT_EQ(FromStoredColor(0x0000FF), QColor{Qt::red});
  EXPECT_EQ(ToStoredColor(QColor{1, 2, 3}), 0x030201);
}

TEST(SqlText, ParametersAreFoundOutsideQuotesCommentsAndBodies) {
  const auto found = ToPositional("EXECUTE BLOCK (X INT = :A) /* :B */ AS BEGIN Y = :X; END");
  EXPECT_EQ(found.text, "EXECUTE BLOCK (X INT = ?) /* :B */ AS BEGIN Y = :X; END");
  EXPECT_THAT(ToPositional("SELECT '12:00', 'it''s :no' WHERE :A = :B_2 + :A -- :C").names,
              ElementsAre("A", "B_2", "A"));
}
