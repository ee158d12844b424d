#include <QProcess>
#include <QRegularExpression>

#include "platform/seat/settings.h"
#include "support/folders.h"
#include "support/shop_test.h"

// A command killed in the middle of its writes, as when the power goes, leaves the embedded
// database as it was before the command, with nothing to repair, and the program starts on it.

namespace {

struct KilledCommand {
  const char* command;
  /// The write of the command's unit of work before which it is killed.
  int write;
  /// A trigger that holds the write itself, when the command is to be killed inside it: after
  /// the row is written, before the statement ends.
  const char* holdingTrigger = nullptr;
};

/// Counts for as long as the process lives.
constexpr auto kEndlessGoodsTrigger =
    "CREATE TRIGGER HOLD_FOR_KILL FOR N_KLPREC AFTER INSERT AS DECLARE I DOUBLE PRECISION = 0; "
    "BEGIN WHILE (I >= 0) DO I = I + 1; END";

class KilledProgram : public SeatTest, public testing::WithParamInterface<KilledCommand> {
 protected:
  /// Every row of every table of the shop, each table's rows sorted.
  QStringList contents() {
    Connection db;
    db.open(path, {});
    QStringList rows;
    for (const QString& table :
         RowTexts(db,
                  "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                  "AND RDB$VIEW_BLR IS NULL ORDER BY 1")) {
      QStringList its = RowTexts(db, "SELECT * FROM " + table);
      its.sort();
      for (const QString& row : its) rows << table + ": " + row;
    }
    return rows;
  }

  /// What the validation of the whole database reports: nothing when it is sound.
  QString validation() {
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start("gfix", {"-v", "-full", "-user", "SYSDBA", path});
    EXPECT_TRUE(gfix.waitForFinished(120'000));
    const QString said = QString::fromLocal8Bit(gfix.readAll()).trimmed();
    return gfix.exitCode() == 0 ? said : QString{"exit %1: %2"}.arg(gfix.exitCode()).arg(said);
  }

  /// Starts the real program on the shop, logs in as ADMIN and quits; says whether all went well.
  bool logInAndQuit() {
    Settings list{"Bazes"};
    list.setText("PARAUGS", path);
    list.save();
    QProcess display;
    display.setProcessChannelMode(QProcess::ForwardedChannels);
    display.start("xvfb-run", {"--auto-servernum", InSourceFolder("tests/app/log_in_and_quit"),
                               InBuildFolder("bin/kalvetra")});
    return display.waitForFinished(120'000) && display.exitCode() == 0;
  }

  const QString path = CopyShop(Shop::Sample, inFolder("shop"));
};

TEST_P(KilledProgram, LeavesTheDatabaseAsBeforeTheCommandAndSound) {
  const KilledCommand& killed = GetParam();
  if (killed.holdingTrigger) {
    Connection db;
    db.open(path, {});
    db.execute(killed.holdingTrigger);
  }
  const QStringList before = contents();

  QProcess command;
  command.setProcessChannelMode(QProcess::MergedChannels);
  QStringList arguments{path, killed.command, QString::number(killed.write)};
  if (killed.holdingTrigger) arguments << "inside";
  command.start(InBuildFolder("bin/test_killed_command"), arguments);
  const QString held = killed.holdingTrigger ? "writing: " : "stopped: ";
  QString said;
  while (!said.contains(held) && command.waitForReadyRead(60'000)) {
    said += QString::fromUtf8(command.readAll());
  }
  ASSERT_TRUE(said.contains(held)) << said.toStdString();
  if (killed.holdingTrigger) command.waitForFinished(1'000);  // into the trigger
  ASSERT_EQ(command.state(), QProcess::Running)
      << QString::fromUtf8(command.readAll()).toStdString();
  command.kill();  // SIGKILL
  ASSERT_TRUE(command.waitForFinished());
  ASSERT_EQ(command.exitStatus(), QProcess::CrashExit);

  EXPECT_EQ(contents(), before) << said.toStdString();
  EXPECT_EQ(validation(), "");
  ASSERT_TRUE(logInAndQuit());
  Connection db;
  db.open(path, {});
  // The one new row of the log-on, and its log-off.
  EXPECT_EQ(RowTexts(db, "SELECT LOGOFF FROM O_LOGON"), QStringList{"OK"});
}

INSTANTIATE_TEST_SUITE_P(, KilledProgram,
                         testing::Values(KilledCommand{"plan", 12}, KilledCommand{"copy", 10},
                                         KilledCommand{"goods", 1, kEndlessGoodsTrigger}),
                         [](const auto& info) { return std::string{info.param.command}; });

}  // namespace
