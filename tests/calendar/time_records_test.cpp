#include "calendar/time_records.h"

#include "support/shop_test.h"

namespace {

constexpr auto kBreaks = "00:00-08:00,12:00-12:30,17:00-24:00";

QString Pieces(const QString& start, const QString& end, const QString& holidays = {}) {
  QStringList texts;
  for (const Span& piece : SplitIntoWorkingPieces(ShopHours{kBreaks, holidays}, At(start), At(end)))
    texts << MomentText(piece.start) + "-" + MomentText(piece.end);
  return texts.join(", ");
}

TEST(WorkingPieces, ARecordIsCutAtTheBreaksAfterItsStart) {
  // Tuesday 17 March 2026; the 20th is a Friday.
  const std::vector<std::tuple<const char*, const char*, const char*>> cases{
      {"17.03.2026 08:00", "17.03.2026 16:00",
       "17.03.2026 8:00:00-17.03.2026 12:00:00, 17.03.2026 12:30:00-17.03.2026 16:00:00"},
      {"17.03.2026 08:00", "17.03.2026 12:10", "17.03.2026 8:00:00-17.03.2026 12:00:00"},
      {"17.03.2026 12:10", "17.03.2026 16:00", "17.03.2026 12:10:00-17.03.2026 16:00:00"},
      {"17.03.2026 12:10", "17.03.2026 12:20", "17.03.2026 12:10:00-17.03.2026 12:20:00"},
      {"17.03.2026 16:00", "18.03.2026 09:00",
       "17.03.2026 16:00:00-17.03.2026 17:00:00, 18.03.2026 8:00:00-18.03.2026 9:00:00"},
      {"20.03.2026 08:00", "23.03.2026 10:00",
       "20.03.2026 8:00:00-20.03.2026 12:00:00, 20.03.2026 12:30:00-20.03.2026 17:00:00, "
       "23.03.2026 8:00:00-23.03.2026 10:00:00"},
      {"21.03.2026 10:00", "21.03.2026 15:00", "21.03.2026 10:00:00-21.03.2026 15:00:00"},
      {"17.03.2026 08:00", "17.03.2026 12:30",
       "17.03.2026 8:00:00-17.03.2026 12:00:00, 17.03.2026 12:30:00-17.03.2026 12:30:00"},
      // A record that begins where a break begins starts after it.
      {"17.03.2026 12:00", "17.03.2026 16:00", "17.03.2026 12:30:00-17.03.2026 16:00:00"},
      {"20.03.2026 17:00", "23.03.2026 09:00", "23.03.2026 8:00:00-23.03.2026 9:00:00"},
      {"17.03.2026 12:00", "17.03.2026 12:20", "17.03.2026 12:00:00-17.03.2026 12:20:00"},
      // The end is never before the start.
      {"17.03.2026 10:00", "17.03.2026 09:00", "17.03.2026 10:00:00-17.03.2026 10:00:00"},
  };
  for (const auto& [start, end, expected] : cases) {
    EXPECT_EQ(Pieces(start, end), expected) << start << " - " << end;
  }
  // No limit of days.
  const QStringList fortnight = Pieces("02.03.2026 16:30", "16.03.2026 08:10").split(", ");
  EXPECT_EQ(fortnight.size(), 1 + 9 * 2 + 1);
  EXPECT_EQ(fortnight.last(), "16.03.2026 8:00:00-16.03.2026 8:10:00");
  EXPECT_EQ(Pieces("17.03.2026 08:00", "17.03.2026 10:00", "17.03.2026"),
            "17.03.2026 8:00:00-17.03.2026 10:00:00");
  EXPECT_EQ(Pieces("16.03.2026 16:00", "18.03.2026 09:00", "17.03.2026"),
            "16.03.2026 16:00:00-16.03.2026 17:00:00, 18.03.2026 8:00:00-18.03.2026 9:00:00");
}

class ClosingRecords : public ShopTest {
 protected:
  ClosingRecords() {
    MainFormDati->WorkBreaks = kBreaks;
    MainFormDati->UserName = "TERMINALS";
    team = insert("N_AGENTS", {{"GNOS", "Komanda"}});
    worker = insert("N_AGENTS", {{"GNOS", "Jānis"}, {"ISPARENT", team}});
  }

  Key open(const QString& start, Key work = 500) {
    return insert("O_ZQ_TIME", {{"ISAGENTS", worker},
                                {"ISKOMANDA", team},
                                {"ISNODALA", 1},
                                {"ISZQDARBI", work},
                                {"TIME_START", At(start)},
                                {"IEVKODS", "RĪTS"}});
  }

  QStringList records() {
    return stored(
        "SELECT ISAGENTS, ISKOMANDA, ISNODALA, ISZQDARBI, TIME_START, TIME_END, IEVDAT, IEVLAIKS, "
        "IEVKODS FROM O_ZQ_TIME ORDER BY ISN");
  }

  Key team = 0;
  Key worker = 0;
};

TEST_F(ClosingRecords, TheOpenRowKeepsTheFirstPieceAndTheRestAreAdded) {
  const Key record = open("17.03.2026 08:00");
  open("17.03.2026 13:00", 501);
  at("17.03.2026 16:00:05");
  EXPECT_TRUE(StopTimeRecord(worker, 500));
  const QString who = QString{"%1|%2|1|"}.arg(worker).arg(team);
  EXPECT_THAT(records(),
              ElementsAre(who + "500|17.03.2026 8:00:00|17.03.2026 12:00:00|NULL|NULL|RĪTS",
                          who + "501|17.03.2026 13:00:00|NULL|NULL|NULL|RĪTS",
                          who + "500|17.03.2026 12:30:00|17.03.2026 16:00:05|17.03.2026|16:00:05|"
                                "TERMINALS"));
  EXPECT_THAT(stored("SELECT ISN FROM O_ZQ_TIME WHERE ISZQDARBI = 500 ORDER BY ISN"),
              Contains(QString::number(record)));
}

TEST_F(ClosingRecords, ARecordBegunAtABreakStartsAfterIt) {
  open("20.03.2026 17:00");
  EXPECT_TRUE(StopTimeRecord(worker, 500, At("23.03.2026 09:00")));
  EXPECT_THAT(stored("SELECT TIME_START, TIME_END FROM O_ZQ_TIME"),
              ElementsAre("23.03.2026 8:00:00|23.03.2026 9:00:00"));
}

TEST_F(ClosingRecords, ARecordThatIsNoLongerOpenIsLeftAlone) {
  EXPECT_FALSE(StopTimeRecord(worker, 500));

  const Key record = open("17.03.2026 08:00");
  bool raced = false;
  Connection::observer = [&](const QString& sql) {
    if (sql.startsWith("UPDATE O_ZQ_TIME") && !std::exchange(raced, true)) {
      otherSeat().execute("UPDATE O_ZQ_TIME SET TIME_END = :END WHERE ISN = :ISN",
                          {{"ISN", record}, {"END", At("17.03.2026 10:00")}});
    }
  };
  at("17.03.2026 16:00");
  EXPECT_FALSE(StopTimeRecord(worker, 500));
  stopFailing();
  EXPECT_TRUE(raced);
  EXPECT_THAT(stored("SELECT TIME_START, TIME_END FROM O_ZQ_TIME"),
              ElementsAre("17.03.2026 8:00:00|17.03.2026 10:00:00"));
}

TEST_F(ClosingRecords, AFailedClosingWritesNothing) {
  open("17.03.2026 08:00");
  const QStringList before = records();
  at("17.03.2026 16:00");
  failStatements("INSERT INTO O_ZQ_TIME");
  EXPECT_EQ(FailureOf([&] { StopTimeRecord(worker, 500); }), kInjectedFailure);
  stopFailing();
  EXPECT_EQ(records(), before);

  MainFormDati->WorkBreaks = "12:00-1x:00";
  EXPECT_THAT(FailureOf([&] { StopTimeRecord(worker, 500); }), Has("1x:00"));
  EXPECT_EQ(records(), before);
}

}  // namespace
