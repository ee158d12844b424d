#include "shopfloor/plan_team.h"

#include "common/shop_lists.h"
#include "support/shop_test.h"

namespace {

class PlanTeam : public ShopTest {
 protected:
  PlanTeam() : ShopTest(Shop::Sample) {}

  static TerminalWorker worker(Key key) {
    for (const Record& row : ListWorkers()) {
      if (row.key() == key) return TerminalWorker{row};
    }
    throw std::logic_error{"no such worker"};
  }
  QString plan(Key work) {
    return stored("SELECT ISKOMANDA, DARBINIEKI FROM O_ZQ_DARBUPLANS WHERE ISZQDARBS = :W",
                  {{"W", work}})
        .value(0);
  }
};

TEST_F(PlanTeam, StaysWithTheTeamThatThePlanGaveTheWork) {
  const QStringList before = contentsOf({"O_ZQ_DARBUPLANS"});
  UpdatePlanTeam(1101, worker(111));
  UpdatePlanTeam(1075, worker(151));
  EXPECT_EQ(contentsOf({"O_ZQ_DARBUPLANS"}), before);
}

TEST_F(PlanTeam, GoesToTheStartersTeamWhoseNextUnstartedWorkGoesTheOtherWay) {
  UpdatePlanTeam(1101, worker(141));
  EXPECT_EQ(plan(1101), "104|Pēteris Zariņš,Līga Āboliņa");
  EXPECT_EQ(plan(1074), "104|Pēteris Zariņš,Līga Āboliņa") << "begun already";
  EXPECT_EQ(plan(1084), "101|Andris Kalniņš,Ģirts Ozols");
}

TEST_F(PlanTeam, GoesToAWorkerWithoutATeamAlone) {
  UpdatePlanTeam(1084, worker(151));
  EXPECT_EQ(plan(1084), "151|Uldis Žagars");
  EXPECT_EQ(plan(1075), "104|Pēteris Zariņš,Līga Āboliņa") << "a team, named by its members";

  Db().execute("UPDATE O_ZQ_DARBUPLANS SET ISKOMANDA = 1 WHERE ISZQDARBS = 1101");
  UpdatePlanTeam(1101, worker(141));
  EXPECT_EQ(plan(1101), "104|Pēteris Zariņš,Līga Āboliņa");
  EXPECT_EQ(plan(1094), "104|Pēteris Zariņš,Līga Āboliņa") << "nobody takes over from nobody";
}

}  // namespace
