// One seat of the shop as a program of its own, for the tests of several seats on one server. It
// opens the database, shows the window of its role and works in it round after round, as a person
// would. It says on its standard output what it does and what the program shows:
//
//     round 3
//     shown: Šos datus tieši tagad maina cits lietotājs, mēģiniet vēlreiz !!!
//     stopped: INSERT INTO O_PARPRC ...
//     done
//
// usage: test_seat DATABASE FOLDER CLOCK NAME ROUNDS ROLE [CARD...]
//   ROLE is "terminal" with the cards swiped at it, "control" with the controller's card, or
//   "plan". CLOCK is the moment, in milliseconds since 1970, at which the shop's clock stood at the
//   test's morning; from there it runs twenty minutes a second, the same for every seat. FOLDER
//   steers the seats: the file "end" there ends every seat before its next round; the file
//   NAME.stop stops this seat in the middle of its next command's writes, until a line comes in.

#include <gmock/gmock.h>

#include <QDateTime>
#include <QFile>
#include <iostream>

#include "common/main_form_dati.h"
#include "common/rights.h"
#include "platform/seat/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/messages.h"
#include "seats/seat_rounds.h"
#include "support/test_day.h"

namespace {

constexpr int kShopSecondsPerSecond = 1200;
/// The seat stops before a command's third write: two of its rows are written and not committed.
constexpr int kWritesBeforeStop = 2;

void Say(const QString& line) {
  std::cout << QString{line}.replace('\n', " / ").toStdString() << std::endl;
}

bool IsWrite(const QString& sql) {
  const QString statement = sql.trimmed().toUpper();
  return !statement.startsWith("SELECT") || statement.endsWith("WITH LOCK");
}

/// Stops the seat in the middle of a command, with its writes so far held uncommitted.
class Stop {
 public:
  explicit Stop(QString file) : file_(std::move(file)) {
    Connection::observer = [this](const QString& sql) { see(sql); };
  }
  ~Stop() { Connection::observer = nullptr; }

  /// From now on, when the file is there.
  void arm() { armed_ = armed_ || QFile::exists(file_); }

 private:
  void see(const QString& sql) {
    const bool inUnit = MainFormDati->PRECES_DB.inUnitOfWork();
    if (inUnit && !inUnit_) writes_ = 0;
    inUnit_ = inUnit;
    if (!inUnit || !IsWrite(sql)) return;
    if (++writes_ <= kWritesBeforeStop || !armed_) return;
    armed_ = false;
    Say("stopped: " + sql.simplified().left(80));
    std::string line;
    std::getline(std::cin, line);
  }

  QString file_;
  bool armed_ = false;
  bool inUnit_ = false;
  int writes_ = 0;
};

struct Arguments {
  QString database;
  QString folder;
  qint64 clock = 0;
  QString name;
  int rounds = 0;
  QString role;
  QStringList cards;
};

Arguments Read(const QStringList& words) {
  if (words.size() < 7) throw std::invalid_argument{"test_seat: too few arguments"};
  return {.database = words[1],
          .folder = words[2],
          .clock = words[3].toLongLong(),
          .name = words[4],
          .rounds = words[5].toInt(),
          .role = words[6],
          .cards = words.mid(7)};
}

void RunSeat(const Arguments& seat) {
  TMainFormDati data;
  data.open(seat.database);
  LoadUserRights(kAdministrator);
  PromptAnswerer = [](const Prompt& prompt) -> std::optional<QString> {
    if (prompt.kind == Prompt::Kind::Message) {
      Say("shown: " + prompt.text);
      return std::nullopt;
    }
    Say("asked: " + prompt.text);
    return "yes";
  };
  const Tick tick = [epoch = seat.clock] {
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - epoch;
    SetClock(kTestMorning + std::chrono::milliseconds{elapsed * kShopSecondsPerSecond});
  };
  tick();

  QWidget owner;
  Person person;
  std::unique_ptr<SeatRounds> rounds;
  if (seat.role == "terminal") rounds = AtTerminal(person, &owner, seat.cards, tick);
  if (seat.role == "control") rounds = AtControl(person, &owner, seat.cards.value(0), tick);
  if (seat.role == "plan") rounds = AtPlan(person, &owner, tick);
  if (!rounds) throw std::invalid_argument{"test_seat: no such role"};

  Stop stop{seat.folder + "/" + seat.name + ".stop"};
  for (int round = 1; round <= seat.rounds && !QFile::exists(seat.folder + "/end"); ++round) {
    Say(QString{"round %1"}.arg(round));
    stop.arm();
    rounds->round(round);
  }
  PromptAnswerer = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const Application application{argc, argv};
  try {
    RunSeat(Read(QApplication::arguments()));
  } catch (const std::exception& error) {
    Say(QString{"fault: "} + error.what());
    return 2;
  }
  Say("done");
  // What the person met that no seat should meet, such as a window that was not there.
  return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
