#include <QDateTime>
#include <QDeadlineTimer>
#include <QThread>

#include "platform/db/database_error.h"
#include "platform/seat/settings.h"
#include "seats/seat_program.h"
#include "seats/shop_books.h"
#include "support/private_server.h"
#include "support/shop_test.h"

namespace {

/// Rounds that a seat makes at most; the test ends them long before.
constexpr int kRounds = 2000;
/// Rounds of the terminals before one of them is killed.
const QRegularExpression kRoundsBeforeKill{"^round 40$"};
const QRegularExpression kRound{"^round "};
const QRegularExpression kStopped{"^stopped: "};
/// What the program shows when the server is gone, in the client library's words.
const QRegularExpression kServerLost{QString{"^shown: .*"} + DatabaseError::kLostText};

/// Gives the sample shop more work than the seats can do while the test runs: copies of the
/// product that went into production today, with their chained works and their materials, and
/// stock in the base store for all but the last few of them.
void AddProducts(Connection& db, int copies, int inStock) {
  db.execute(QString{R"(
EXECUTE BLOCK AS
DECLARE COPY INTEGER = 0;
DECLARE PRODUCT INTEGER;
DECLARE OLD_WORK INTEGER;
DECLARE WORK INTEGER;
DECLARE PREVIOUS INTEGER;
DECLARE GOODS INTEGER;
DECLARE QUANTITY DOUBLE PRECISION;
BEGIN
  WHILE (COPY < %1) DO BEGIN
    COPY = COPY + 1;
    INSERT INTO O_ZQ_PRODUKTS (ISZQPASUTHD, ISPRODUKTS, ISNODALA, GNOS_MAJA, ADRESE, STATUSS,
                               VAR_DARBU, NODOTS_RAZ, TERMINS)
    SELECT ISZQPASUTHD, ISPRODUKTS, ISNODALA, GNOS_MAJA, ADRESE, 1, 1, NODOTS_RAZ, TERMINS + :COPY
    FROM O_ZQ_PRODUKTS WHERE ISN = 110 RETURNING ISN INTO :PRODUCT;
    PREVIOUS = NULL;
    FOR SELECT ISN FROM O_ZQ_DARBI WHERE ISZQPRODUKTS = 110 ORDER BY ISN INTO :OLD_WORK DO BEGIN
      INSERT INTO O_ZQ_DARBI (ISZQPRODUKTS, ISPRECE, ISPARENT_LIST, ISPARENT, DARBINIEKU_SK,
                              STUNDU_SK, NETO_SUMMA, IIN_SUMMA, VSOI_SUMMA, KOMANDA_INDIVID,
                              DALEJA_KOMANDA, MERIERICE, STARPLAIKS, STARPLAIKS_FLAG, PLAN_START)
      SELECT :PRODUCT, ISPRECE, IIF(:PREVIOUS IS NULL, NULL, '|' || :PREVIOUS || '|'), ISPARENT,
             DARBINIEKU_SK, STUNDU_SK, NETO_SUMMA, IIN_SUMMA, VSOI_SUMMA, KOMANDA_INDIVID,
             DALEJA_KOMANDA, MERIERICE, STARPLAIKS, STARPLAIKS_FLAG, PLAN_START
      FROM O_ZQ_DARBI WHERE ISN = :OLD_WORK RETURNING ISN INTO :WORK;
      INSERT INTO O_ZQ_MATERIALI (ISZQDARBI, ISPRECE, DAUDZUMS, CENA)
      SELECT :WORK, ISPRECE, DAUDZUMS, CENA FROM O_ZQ_MATERIALI WHERE ISZQDARBI = :OLD_WORK;
      PREVIOUS = WORK;
    END
  END
  FOR SELECT M.ISPRECE, SUM(M.DAUDZUMS) * %2 FROM O_ZQ_MATERIALI M
      JOIN O_ZQ_DARBI D ON D.ISN = M.ISZQDARBI WHERE D.ISZQPRODUKTS = 110 GROUP BY M.ISPRECE
      INTO :GOODS, :QUANTITY DO
    EXECUTE PROCEDURE UPDATETEKATLIK(:GOODS, 101, :QUANTITY, 'F', 0);
END)"}
                 .arg(copies)
                 .arg(inStock));
}

/// The sample shop on a private server, and seats of the program at work on it at once.
class SeveralSeats : public SeatTest {
 protected:
  SeveralSeats() {
    SaveServerAccount(PrivateServer::account());
    books_.open(shop_, PrivateServer::account());
    AddProducts(books_, 24, 20);
    openingPlan_ = books_.value("SELECT FIRST 1 TIME_UPDATE FROM O_ZQ_DARBUPLANS");
  }

  /// Starts a seat of the role: "terminal" with its cards, "control" with the controller's card,
  /// or "plan".
  SeatProgram& seat(const QString& name, const QString& role, const QStringList& cards = {}) {
    seats_.push_back(
        std::make_unique<SeatProgram>(QStringList{shop_, inFolder({}), QString::number(clock_),
                                                  name, QString::number(kRounds), role} +
                                      cards));
    return *seats_.back();
  }
  /// Tells the seat to stop in the middle of its next command's writes.
  void stopMidWrite(const QString& name) { writeFile(name + ".stop", {}); }
  void endSeats() { writeFile("end", {}); }

  /// What the seats have done: time records, accepted works, waybills, and rows of a new plan.
  QList<int> activity() {
    QList<int> counts;
    for (const auto* sql :
         {"SELECT COUNT(*) FROM O_ZQ_TIME", "SELECT COUNT(*) FROM O_ZQ_DARBI WHERE KONTROLE = 3",
          "SELECT COUNT(*) FROM O_PARPAV",
          "SELECT COUNT(*) FROM O_ZQ_DARBUPLANS WHERE TIME_UPDATE <> :OPENING"}) {
      counts << books_.value(sql, {{"OPENING", openingPlan_}}).toInt();
    }
    return counts;
  }
  /// Waits until the step holds, and says whether it did.
  static bool eventually(const std::function<bool()>& step) {
    const QDeadlineTimer deadline{30'000};
    while (!step()) {
      if (deadline.hasExpired()) return false;
      QThread::msleep(50);
    }
    return true;
  }

  PrivateServer server_;
  const QString shop_ = server_.pathOf(CopyShop(Shop::Sample, inFolder("shop")));
  Connection books_;
  Value openingPlan_;
  const qint64 clock_ = QDateTime::currentMSecsSinceEpoch();
  std::vector<std::unique_ptr<SeatProgram>> seats_;
};

TEST_F(SeveralSeats, KeepTheBooksWholeThroughAKilledSeatAndAKilledServer) {
  const OpeningStock opening{books_};
  const QList<int> before = activity();

  // One worker stands at both terminals, as when a manager picks him at one while he swipes his
  // card at the other. Two seats accept works, and two recalculate the plan.
  SeatProgram& killed = seat("T1", "terminal", {"111", "121", "131", "141", "151"});
  SeatProgram& terminal = seat("T2", "terminal", {"112", "122", "132", "142", "151"});
  seat("K1", "control", {"161"});
  seat("K2", "control", {"161"});
  SeatProgram& plan = seat("P1", "plan");
  seat("P2", "plan");
  ASSERT_TRUE(killed.says(kRoundsBeforeKill) && terminal.says(kRoundsBeforeKill))
      << terminal.transcript();
  ASSERT_TRUE(eventually([&] {
    const QList<int> now = activity();
    return now[0] > before[0] && now[1] > before[1] && now[2] > before[2] && now[3] > 0;
  })) << "the seats started, sent to control, accepted or recalculated nothing";

  stopMidWrite("T1");
  ASSERT_TRUE(killed.says(kStopped)) << killed.transcript();
  killed.kill();
  ASSERT_TRUE(terminal.says(kRound, terminal.lines().size())) << "the other terminal goes on";

  stopMidWrite("P1");
  ASSERT_TRUE(plan.says(kStopped)) << plan.transcript();
  std::vector<std::pair<SeatProgram*, qsizetype>> survivors;
  for (const auto& survivor : seats_) {
    if (survivor.get() != &killed) survivors.emplace_back(survivor.get(), survivor->lines().size());
  }
  server_.kill();
  plan.resume();
  for (const auto& [survivor, sinceKill] : survivors) {
    EXPECT_TRUE(survivor->says(kServerLost, sinceKill)) << survivor->transcript();
  }
  endSeats();
  for (const auto& [survivor, sinceKill] : survivors) {
    EXPECT_TRUE(survivor->endsWell()) << survivor->transcript();
  }

  server_.start();
  books_.open(shop_, PrivateServer::account());
  EXPECT_THAT(opening.differences(books_), IsEmpty());
  EXPECT_THAT(MaterialsIssuedOtherThanOnce(books_), IsEmpty());
  EXPECT_THAT(TimeCountedTwice(books_), IsEmpty());
  EXPECT_THAT(TimeAfterAcceptance(books_), IsEmpty());
  EXPECT_THAT(PlanNotWhole(books_), IsEmpty());
}

}  // namespace
