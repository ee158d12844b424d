#include "calendar/work_control.h"

#include "calendar/works_test.h"

namespace {

class WorkControl : public WorksTest {
 protected:
  WorkControl() {
    MainFormDati->WorkBreaks = "00:00-08:00,12:00-12:30,17:00-24:00";
    controller = insert("N_AGENTS", {{"GNOS", "Kontrolieris"}});
  }

  QString state(Key work) {
    return stored(
               "SELECT KONTROLE, KONTROLE_LAIKS, KONTROLE_PAPILDLAIKS, ISKONTROLETAJS FROM "
               "O_ZQ_DARBI WHERE ISN = :ISN",
               {{"ISN", work}})
        .value(0);
  }

  Key openRecord(Key work, const QString& start) {
    const Key worker = insert("N_AGENTS", {{"GNOS", "Darbinieks"}});
    return insert(
        "O_ZQ_TIME",
        {{"ISAGENTS", worker}, {"ISKOMANDA", 1}, {"ISZQDARBI", work}, {"TIME_START", At(start)}});
  }

  Key controller = 0;
};

TEST_F(WorkControl, EachTransitionNeedsTheStateThatItExpects) {
  const Key fresh = addWork({});
  const Key refused = addWork({{"KONTROLE", 2}, {"KONTROLE_PAPILDLAIKS", 2h}});
  const Key accepted = addWork({{"KONTROLE", 3}});
  at("18.03.2026 10:00");
  EXPECT_TRUE(SendToControl(fresh));
  EXPECT_TRUE(SendToControl(refused));
  EXPECT_FALSE(SendToControl(accepted));
  EXPECT_FALSE(SendToControl(fresh)) << "already sent";
  EXPECT_EQ(state(fresh), "1|18.03.2026 10:00:00|NULL|NULL");
  EXPECT_EQ(state(accepted), "3|NULL|NULL|NULL");

  EXPECT_TRUE(RefuseWork(fresh, 90min));
  EXPECT_FALSE(RefuseWork(fresh, 30min));
  EXPECT_EQ(state(fresh), "2|18.03.2026 10:00:00|30.12.1899 1:30:00|NULL");
  EXPECT_FALSE(CancelControl(fresh));
  EXPECT_FALSE(AcceptWork(fresh, controller));

  EXPECT_TRUE(CancelControl(refused));
  EXPECT_EQ(state(refused), "0|18.03.2026 10:00:00|30.12.1899 2:00:00|NULL");
  EXPECT_THAT(stored("SELECT TAUSTINS, BAZE, ISN_BAZE, NUMURS, PIEZIMES FROM O_OPERACIJAS"),
              ElementsAre(QString{"L|O_ZQ_DARBI|%1|%1|KONTROLE=0"}.arg(refused)));
}

TEST_F(WorkControl, AcceptanceClosesEveryOpenRecordOfTheWork) {
  const Key work = addWork({{"KONTROLE", 1}});
  openRecord(work, "18.03.2026 08:00");
  openRecord(work, "18.03.2026 13:00");
  const Key elsewhere = openRecord(addWork({}), "18.03.2026 08:00");
  at("18.03.2026 15:00");
  EXPECT_TRUE(AcceptWork(work, controller));

  EXPECT_THAT(stored("SELECT TIME_START, TIME_END FROM O_ZQ_TIME WHERE ISZQDARBI = :W ORDER BY ISN",
                     {{"W", work}}),
              ElementsAre("18.03.2026 8:00:00|18.03.2026 12:00:00",
                          "18.03.2026 13:00:00|18.03.2026 15:00:00",
                          "18.03.2026 12:30:00|18.03.2026 15:00:00"));
  EXPECT_THAT(stored("SELECT TIME_END FROM O_ZQ_TIME WHERE ISN = :ISN", {{"ISN", elsewhere}}),
              ElementsAre("NULL"));
  EXPECT_EQ(state(work), "3|NULL|NULL|" + QString::number(controller));
  EXPECT_THAT(stored("SELECT KONTROLE_3_LAIKS FROM O_ZQ_DARBI WHERE ISN = :ISN", {{"ISN", work}}),
              ElementsAre("18.03.2026 15:00:00"))
      << "on the seat's clock, as the records";
  EXPECT_THAT(changeLog(), ElementsAre("L|O_ZQ_DARBI|" + QString::number(work)));
}

TEST_F(WorkControl, AFailedAcceptanceLeavesWorkAndRecordsAsTheyWere) {
  const Key work = addWork({{"KONTROLE", 1}});
  openRecord(work, "18.03.2026 08:00");
  at("18.03.2026 15:00");
  const QStringList before = contentsOf({"O_ZQ_DARBI", "O_ZQ_TIME"});
  failStatements("INSERT INTO O_ZQ_TIME");
  EXPECT_EQ(FailureOf([&] { AcceptWork(work, controller); }), kInjectedFailure);
  stopFailing();
  EXPECT_EQ(contentsOf({"O_ZQ_DARBI", "O_ZQ_TIME"}), before);
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(WorkControl, ExtraTimeCountsFromTheMomentOfSending) {
  const auto end = [](const QString& start, std::optional<Moment> sent, Duration extra) {
    Moment moved = At(start);
    const Moment result = ExpectedEndOfWork(moved, 3h, sent, extra);
    return MomentText(moved) + " → " + MomentText(result);
  };
  EXPECT_EQ(end("18.03.2026 12:10", At("17.03.2026 16:00"), 2h),
            "17.03.2026 16:00:00 → 18.03.2026 9:00:00");
  EXPECT_EQ(end("18.03.2026 12:10", std::nullopt, 2h), "18.03.2026 12:30:00 → 18.03.2026 15:30:00");
  EXPECT_EQ(end("18.03.2026 12:10", At("17.03.2026 16:00"), 0h),
            "18.03.2026 12:30:00 → 18.03.2026 15:30:00");
}

}  // namespace
