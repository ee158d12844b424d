#include "planning/ui/plan_prepare.h"

#include "planning/stopwatch.h"
#include "platform/seat/clock.h"
#include "support/window_test.h"

namespace {

class PlanPrepare : public WindowTest {
 protected:
  PlanPrepare() : WindowTest(Shop::Sample) {}

  void open() { use(Ensure(DarbuPlansPrepare, owner())).present(); }

  QStringList plan() {
    return stored(
        "SELECT P.ISZQDARBS, A.GNOS, P.TIME_START, P.TIME_END, P.DARBINIEKI, P.TIME_UPDATE "
        "FROM O_ZQ_DARBUPLANS P JOIN N_AGENTS A ON A.ISN = P.ISKOMANDA ORDER BY P.ISZQDARBS");
  }
};

TEST_F(PlanPrepare, TheSampleShopIsPlannedAndTheTimeTakenShown) {
  open();
  EXPECT_EQ(text("edIlgums"), "Ilgums : 000");
  snap();
  click("btAtskVeidot");
  EXPECT_FALSE(DarbuPlansPrepare->isVisible());

  const QStringList rows = plan();
  EXPECT_EQ(rows.size(), stored("SELECT D.ISN FROM O_ZQ_DARBI D JOIN O_ZQ_PRODUKTS P ON P.ISN = "
                                "D.ISZQPRODUKTS WHERE P.STATUSS = 1 AND D.KONTROLE IS DISTINCT "
                                "FROM 3")
                             .size());
  EXPECT_THAT(rows, testing::Each(Has("|18.03.2026 9:00:00")));
  // The product handed over today is sawn in 8 hours; its frame waits a quarter of an hour more.
  EXPECT_THAT(rows, Contains(Has("1101|Zāģētāji|18.03.2026 9:00:00|19.03.2026 9:00:00|Andris "
                                 "Kalniņš,Ģirts Ozols|")));
  EXPECT_THAT(rows, Contains(Has("1102|Karkasa brigāde|19.03.2026 9:15:00|19.03.2026 16:15:00|")));

  open();
  EXPECT_EQ(text("edIlgums"), "Kopējais laiks 0 stundas 0 minūtes 0 sekundes ");
}

TEST_F(PlanPrepare, AnAbsurdStoredLengthIsReportedAndKeepsThePlan) {
  open();
  click("btAtskVeidot");
  const QStringList planned = plan();
  for (const auto* hours : {"99999999", "1e15", "1e300"}) {
    SCOPED_TRACE(hours);
    Db().execute(QString{"UPDATE O_ZQ_DARBI SET STUNDU_SK = %1 WHERE ISN = 1101"}.arg(hours));
    open();
    click("btAtskVeidot");
    EXPECT_THAT(messages(), ElementsAre("Periods par lielu darba laika sadalē (GetDarbaBeigas)!!! "
                                        "StartTime=18.03.2026"));
    EXPECT_EQ(plan(), planned);
  }
}

TEST_F(PlanPrepare, AFailedRecalculationKeepsThePlanAndTheWindow) {
  const QStringList before = plan();
  open();
  failStatements("UPDATE OR INSERT INTO O_ZQ_DARBUPLANS");
  click("btAtskVeidot");
  EXPECT_THAT(messages(), ElementsAre(kInjectedFailure));
  EXPECT_TRUE(DarbuPlansPrepare->isVisible());
  EXPECT_EQ(text("edIlgums"), "");
  stopFailing();
  EXPECT_EQ(plan(), before);
}

TEST(Stopwatch, TheTimeTakenIsInWholeSeconds) {
  const std::vector<std::pair<Duration, const char*>> cases{
      {5'400'400ms, "1 stundas 30 minūtes 0 sekundes "},
      {5'399'000ms, "1 stundas 29 minūtes 59 sekundes "},
      {59'600ms, "0 stundas 1 minūtes 0 sekundes "},
      {3'599'499ms, "0 stundas 59 minūtes 59 sekundes "},
  };
  for (const auto& [elapsed, text] : cases) {
    EXPECT_EQ(ElapsedTimeText(elapsed), QString{"Kopējais laiks "} + text);
  }

  SetClock(At("18.03.2026 23:59:30"));
  TStopwatch stopwatch;
  InitStopwatch(stopwatch);
  StartStopwatch(stopwatch);
  SetClock(At("19.03.2026 00:00:40"));
  EXPECT_EQ(ElapsedTimeText(stopwatch), "Kopējais laiks 0 stundas 1 minūtes 10 sekundes ");
  SetClock(std::nullopt);
}

}  // namespace
