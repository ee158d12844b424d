#include "common/reserved_rows.h"
#include "planning/plain_plan.h"
#include "planning/random_shop.h"
#include "planning/work_plan.h"
#include "platform/seat/clock.h"
#include "support/shop_test.h"

namespace {

constexpr auto kPlan =
    "SELECT ISZQDARBS, ISNODALA, ISPRECE, ISKOMANDA, TIME_START, TIME_END, TIME_END_STARPLAIKS, "
    "DARBINIEKI, TIME_UPDATE, NEPIESKIRT_DARBU, ISDARBINIEKS FROM O_ZQ_DARBUPLANS "
    "ORDER BY ISZQDARBS";

class SameAsStepByStep : public ShopTest, public testing::WithParamInterface<unsigned> {};

TEST_P(SameAsStepByStep, OnARandomShop) {
  const Moment now = kTestMorning + Duration{GetParam() * 7'919'000};
  SetClock(now);
  MakeRandomShop(GetParam(), now);

  PlainRecalculateWorkPlan();
  const QStringList expected = stored(kPlan);
  Db().execute("DELETE FROM O_ZQ_DARBUPLANS");
  RecalculateWorkPlan();
  const QStringList planned = stored(kPlan);
  QStringList differences;
  for (const QString& row : expected) {
    if (!planned.contains(row)) differences << "missing " + row;
  }
  for (const QString& row : planned) {
    if (!expected.contains(row)) differences << "wrong   " + row;
  }
  EXPECT_THAT(differences, IsEmpty());
  EXPECT_THAT(expected, Not(IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SameAsStepByStep, testing::Range(1u, 61u));

/// A small shop, planned on Wednesday 18 March 2026 at 09:00.
class Scheduler : public ShopTest {
 protected:
  Scheduler() {
    MainFormDati->WorkBreaks = "00:00-8:00,12:00-13:00,17:00-24:00";
    PievienoNav(Db(), "N_ZQ_STADIJA");
    insert("N_PRGRUP", {{"ISN", 101}, {"ISPARENT", 0}, {"GNOS", "Darbi"}});
    for (const Key item : {201, 202, 203, 204, 401}) {
      insert("N_KLPREC", {{"ISN", item}, {"ISPRGRUPA", 101}, {"GNOS", "Darbs"}});
    }
  }

  static Key agent(const QString& name, Key team, const QString& skills = {}) {
    return insert("N_AGENTS", {{"GNOS", name}, {"ISPARENT", team}, {"DARBU_LIST", skills}});
  }
  static Key product(const QString& deadline, const QString& handedOver) {
    const Key project = insert("O_ZQ_PASUT_HD", {{"ISKLIENT", 1}, {"ISSTADIJA", 1}});
    return insert("O_ZQ_PRODUKTS", {{"ISZQPASUTHD", project},
                                    {"ISNODALA", 1},
                                    {"ISPRODUKTS", 401},
                                    {"STATUSS", 1},
                                    {"TERMINS", At(deadline)},
                                    {"NODOTS_RAZ", At(handedOver)}});
  }
  static Key work(Key product, int order, Key item, double hours, Params more = {}) {
    more.insert(
        more.end(),
        {{"ISZQPRODUKTS", product}, {"ISPARENT", order}, {"ISPRECE", item}, {"STUNDU_SK", hours}});
    return insert("O_ZQ_DARBI", more, {{"STARPLAIKS", 15min}});
  }
  static QString after(std::initializer_list<Key> works) { return KeySetText(Keys{works}); }

  /// The plan as "work: team start - end (from when successors may start) people [state]".
  QStringList plan() {
    QStringList rows;
    for (const QString& row : stored(
             "SELECT P.ISZQDARBS, A.GNOS, P.TIME_START, P.TIME_END, P.TIME_END_STARPLAIKS, "
             "P.DARBINIEKI, P.NEPIESKIRT_DARBU FROM O_ZQ_DARBUPLANS P JOIN N_AGENTS A ON A.ISN = "
             "P.ISKOMANDA ORDER BY P.ISZQDARBS")) {
      const QStringList cells = row.split('|');
      rows << QString{"%1: %2 %3 - %4 (%5) %6 [%7]"}.arg(names_.value(cells[0], cells[0]), cells[1],
                                                         cells[2], cells[3], cells[4], cells[5],
                                                         cells[6]);
    }
    return rows;
  }
  void name(Key work, const QString& as) { names_[QString::number(work)] = as; }

 private:
  QHash<QString, QString> names_;
};

TEST_F(Scheduler, WorksWaitForTheirProductPredecessorsAndAFreeTeam) {
  const Key teamA = agent("A", 0, "|201|");
  const Key a1 = agent("a1", teamA);
  const Key a2 = agent("a2", teamA);
  agent("a3", teamA);
  const Key teamB = agent("B", 0, "|201||202|");
  const Key b1 = agent("b1", teamB);
  const Key single = agent("S", 0, "|203|");

  const Key first = product("20.03.2026", "17.03.2026");
  const Key w1 = work(first, 0, 201, 2);
  const Key w2 = work(first, 1, 201, 3, {{"ISPARENT_LIST", after({w1})}});
  const Key w3 = work(first, 2, 202, 1, {{"ISPARENT_LIST", after({w1, w2})}});
  const Key later = product("21.03.2026", "19.03.2026 10:00");
  const Key w4 = work(later, 0, 201, 4);
  const Key w5 = work(later, 1, 201, 1, {{"KOMANDA_INDIVID", 1}});
  const Key last = product("22.03.2026", "17.03.2026");
  const Key w6 = work(last, 0, 204, 2);
  const Key w7 = work(last, 1, 201, 1, {{"NEPIESKIRT_DARBU", 1}});
  const Key w8 = work(last, 2, 201, 1, {{"ISPARENT_LIST", after({w7})}});
  const Key w9 = work(last, 3, 203, 1);
  const Key w10 = work(last, 4, 202, 3,
                       {{"KONTROLE", 2},
                        {"KONTROLE_LAIKS", At("17.03.2026 16:00")},
                        {"KONTROLE_PAPILDLAIKS", 90min}});
  const Key w11 = work(last, 5, 201, 2, {{"ISDARBINIEKS", a2}});
  const Key w12 = work(last, 6, 202, 1, {{"ISDARBINIEKS", a2}});
  const Key w13 = work(last, 7, 202, 1,
                       {{"KONTROLE", 3},
                        {"KONTROLE_3_LAIKS", At("18.03.2026 08:30")},
                        {"STARPLAIKS", 1h},
                        {"STARPLAIKS_FLAG", 1}});
  const Key w14 = work(last, 8, 202, 1, {{"ISPARENT_LIST", after({w13})}});
  for (const auto& [worker, team, work, start] :
       std::vector<std::tuple<Key, Value, Key, const char*>>{
           {single, Value{}, w9, "17.03.2026 12:30"},
           {a1, teamA, w9, "17.03.2026 14:00"},
           {b1, teamB, w10, "17.03.2026 08:00"}}) {
    insert("O_ZQ_TIME", {{"ISAGENTS", worker},
                         {"ISKOMANDA", team},
                         {"ISZQDARBI", work},
                         {"TIME_START", At(start)}});
  }
  insert("O_ZQ_DARBUPLANS", {{"ISZQDARBS", w13}, {"ISKOMANDA", 1}});
  for (const auto& [key, label] : std::vector<std::pair<Key, QString>>{{w1, "w1"},
                                                                       {w2, "w2"},
                                                                       {w3, "w3"},
                                                                       {w4, "w4"},
                                                                       {w5, "w5"},
                                                                       {w6, "w6"},
                                                                       {w7, "w7"},
                                                                       {w8, "w8"},
                                                                       {w9, "w9"},
                                                                       {w10, "w10"},
                                                                       {w11, "w11"},
                                                                       {w12, "w12"},
                                                                       {w14, "w14"}}) {
    name(key, label);
  }

  RecalculateWorkPlan();
  EXPECT_THAT(
      plan(),
      ElementsAre(
          "w1: A 18.03.2026 9:00:00 - 18.03.2026 11:00:00 (18.03.2026 11:15:00) a1,a2,a3 [0]",
          "w2: A 18.03.2026 11:15:00 - 18.03.2026 15:15:00 (18.03.2026 15:30:00) a1,a2,a3 [0]",
          "w3: B 18.03.2026 15:30:00 - 18.03.2026 16:30:00 (18.03.2026 16:45:00) b1 [0]",
          // Handed over on Thursday at 10:00.
          "w4: A 19.03.2026 10:00:00 - 19.03.2026 15:00:00 (19.03.2026 15:15:00) a1,a2,a3 [0]",
          // One worker's work goes after the team's, to the team, by its name.
          "w5: A 19.03.2026 15:00:00 - 19.03.2026 16:00:00 (19.03.2026 16:15:00) A [0]",
          "w6: Nav noteikts 31.12.3000 - 18.03.2026 11:00:00 (18.03.2026 11:15:00)  [0]",
          "w7: Nav noteikts 18.03.2026 9:00:00 - 18.03.2026 10:00:00 (18.03.2026 10:15:00) "
          "Nepiešķirts [1]",
          "w8: Nav noteikts 18.03.2026 10:15:00 - 18.03.2026 11:15:00 (18.03.2026 11:30:00) "
          "Iesaldēts [2]",
          // Begun inside a break; the team of the last record read is that of a lone worker.
          "w9: S 17.03.2026 12:30:00 - 17.03.2026 14:00:00 (17.03.2026 14:15:00) a1,S [0]",
          // Refused: the extra time counts from the sending to control.
          "w10: B 17.03.2026 8:00:00 - 18.03.2026 8:30:00 (18.03.2026 8:45:00) b1 [0]",
          "w11: a2 18.03.2026 9:00:00 - 18.03.2026 11:00:00 (18.03.2026 11:15:00) a2 [0]",
          "w12: a2 18.03.2026 11:00:00 - 18.03.2026 12:00:00 (18.03.2026 13:15:00) a2 [0]",
          // Accepted at 8:30 with an hour's wait in calendar time.
          "w14: B 18.03.2026 9:30:00 - 18.03.2026 10:30:00 (18.03.2026 10:45:00) b1 [0]"));
  EXPECT_THAT(stored("SELECT ISDARBINIEKS FROM O_ZQ_DARBUPLANS WHERE ISDARBINIEKS IS NOT NULL"),
              ElementsAre(QString::number(a2), QString::number(a2)));
}

TEST_F(Scheduler, AFailedRunLeavesThePreviousPlanWhole) {
  const Key team = agent("A", 0, "|201|");
  agent("a1", team);
  const Key item = product("20.03.2026", "17.03.2026");
  for (int order = 0; order < 25; ++order) work(item, order, 201, 1);
  RecalculateWorkPlan();
  const QStringList before = stored(kPlan);

  at("18.03.2026 10:00");
  failStatements("DELETE FROM O_ZQ_DARBUPLANS");
  EXPECT_EQ(FailureOf([] { RecalculateWorkPlan(); }), kInjectedFailure);
  stopFailing();
  EXPECT_EQ(stored(kPlan), before);

  // The gauge: a tenth of the works, and a step after every tenth work and the last.
  QStringList gauge;
  RecalculateWorkPlan({.start = [&](int maximum) { gauge << "max " + QString::number(maximum); },
                       .step = [&] { gauge << "step"; }});
  EXPECT_THAT(gauge, ElementsAre("max 2", "step", "step", "step"));

  Db().execute("UPDATE O_ZQ_DARBI SET KONTROLE = 3");
  RecalculateWorkPlan();
  EXPECT_THAT(stored(kPlan), IsEmpty());
}

}  // namespace
