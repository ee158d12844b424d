#include "reports/ui/darba_apmaksa.h"

#include "reports_fixture.h"

namespace {

class PayReport : public ReportTest {
 protected:
  /// Worked out by hand:
  /// - work A, accepted, net 100 and gross 140, clocked by Andris (4 h and 4 h) and Ģirts (2 h):
  ///   50 net and 70 gross each;
  /// - work B, accepted, net 60 with no taxes, clocked by Andris (2 h late on the period's last
  ///   day) and by Jānis, whose record is still open, and by Uldis only after the period: 30 each
  ///   for Andris and Jānis, who has no closed record and so no row;
  /// - work C, refused, clocked by Uldis: no row for him;
  /// - work D, accepted, net 80 and gross 100, clocked by Līga for no time at all in the period,
  ///   and by Ģirts before it.
  /// So Andris earns 80 net, 100 gross in 10 h; Ģirts 50, 70 in 2 h; Līga 80, 100 in no time.
  PayReport() {
    const Key a =
        work(201, {{"NETO_SUMMA", 100}, {"IIN_SUMMA", 30}, {"VSOI_SUMMA", 10}, {"KONTROLE", 3}});
    clock(111, a, "02.06.2025 08:00", "02.06.2025 12:00");
    clock(111, a, "02.06.2025 13:00", "02.06.2025 17:00");
    clock(112, a, "03.06.2025 08:00", "03.06.2025 10:00");
    const Key b = work(202, {{"NETO_SUMMA", 60}, {"KONTROLE", 3}});
    clock(111, b, "30.06.2025 20:00", "30.06.2025 22:00");
    clock(121, b, "10.06.2025 08:00");
    clock(151, b, "01.07.2025 00:00", "01.07.2025 08:00");
    const Key c = work(203, {{"NETO_SUMMA", 500}, {"KONTROLE", 2}});
    clock(151, c, "05.06.2025 08:00", "05.06.2025 16:00");
    const Key d =
        work(204, {{"NETO_SUMMA", 80}, {"IIN_SUMMA", 20}, {"VSOI_SUMMA", 0}, {"KONTROLE", 3}});
    clock(142, d, "06.06.2025 10:00", "06.06.2025 10:00");
    clock(112, d, "31.05.2025 22:00", "31.05.2025 23:00");
  }

  QStringList sheet() { return ReportTest::sheet("DarbaApmaksa.XLSX"); }

  static constexpr auto kHeader =
      R"(["DARBINIEKS","SAMAKSABRUTO","SUMMANETO","PIESKIRTALIKME","NOSTRADATALIKME"])";
};

TEST_F(PayReport, SharesEachAcceptedWorkAmongThoseWhoClockedOnItInThePeriod) {
  QStringList statements;
  statements = statementsOf([this] { produce("Darba samaksa"); });
  EXPECT_EQ(statements.filter("O_ZQ_TIME").size(), 2);
  EXPECT_THAT(sheet(),
              ElementsAre(kHeader, R"(["Andris Kalniņš",100,80,9.5,10])",
                          R"(["Ģirts Ozols",70,50,9,35])", R"(["Līga Āboliņa",100,80,10.5,0])"));
  EXPECT_THAT(pages(PrDarbaApmaksa->run(), "DarbaApmaksa"),
              testing::IsSupersetOf({"Darba apmaksa 01.06.2025-30.06.2025",
                                     "Darbinieks (-i) :", "Andris Kalniņš 100,00 80,00 9,50 10,00",
                                     "Ģirts Ozols 70,00 50,00 9,00 35,00",
                                     "Līga Āboliņa 100,00 80,00 10,50"}));
}

TEST_F(PayReport, AChosenWorkerStillSharesWithThoseLeftOut) {
  produce("Darba samaksa", [this] { tick("Darbinieki", {"Ģirts Ozols"}); });
  EXPECT_THAT(sheet(), ElementsAre(kHeader, R"(["Ģirts Ozols",70,50,9,35])"));
  const QStringList rows = pages(PrDarbaApmaksa->run(), "DarbaApmaksa-Ozols");
  EXPECT_THAT(rows, Contains("Darbinieks (-i) : Ģirts Ozols"));
  EXPECT_THAT(rows, Contains("Ģirts Ozols 70,00 50,00 9,00 35,00"));

  // A period of one day holds the first half of work A.
  produce(
      "Darba samaksa", [this] { tick("Darbinieki", {}); }, "02.06.2025", "02.06.2025");
  EXPECT_THAT(sheet(), ElementsAre(kHeader, R"(["Andris Kalniņš",140,100,9.5,17.5])"));
}

}  // namespace
