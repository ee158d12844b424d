#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <csignal>
#include <cstdlib>

#include "common/scramble.h"
#include "platform/seat/settings.h"
#include "setup/sample_pictures.h"
#include "support/folders.h"
#include "support/private_server.h"
#include "support/shop_test.h"

namespace {

class SetupTool : public SeatTest {
 protected:
  /// What the tool complained of; empty when it succeeded.
  static QString setup(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess tool;
    tool.start(InBuildFolder("bin/kalvetra-setup"), arguments);
    tool.write(input);
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(120'000));
    const QString complaint = tool.readAllStandardError();
    EXPECT_EQ(tool.exitCode() == 0, complaint.isEmpty()) << complaint;
    return complaint;
  }
};

TEST_F(SetupTool, MakesAShopOnceAndListsIt) {
  const QString path = inFolder("jauna mape/DB/PRECES.GDB");
  EXPECT_EQ(setup({"account"}, "slepens\n"), "");
  EXPECT_EQ(setup({"create", path, "--company", "SIA Ozols", "--name", "MŪSU"}), "");
  EXPECT_THAT(setup({"create", path}), Has("jau ir"));
  EXPECT_EQ(setup({"add", "OTRA", path}), "");
  EXPECT_THAT(setup({"add", "ZUDUSI", inFolder("missing.gdb")}), Has("missing.gdb"));
  EXPECT_THAT(Settings{"Bazes"}.names(), ElementsAre("MŪSU", "OTRA"));

  TMainFormDati data;
  data.open(path);
  EXPECT_EQ(data.ServerAccount.password, "slepens");
  EXPECT_EQ(data.CompanyName, "SIA Ozols");
  EXPECT_THAT(Db().value("SELECT MERVIENIBAS FROM N_ISI2").toText(), Has("gab\r\n"));
  EXPECT_EQ(Db().insert("N_AGENTS", {{"GNOS", "x"}}), 11);
}

TEST_F(SetupTool, MakesAShopOnAServerWithTheStoredAccount) {
  const PrivateServer server;
  QDir{}.mkpath(inFolder("DB"));
  const QString path = server.pathOf(inFolder("DB/PRECES.GDB"));
  EXPECT_THAT(setup({"create", path}), Has("password"));

  EXPECT_EQ(setup({"account"}, server.account().password.toUtf8()), "");
  // The server makes no folder, and a shop without its second database is not left behind.
  EXPECT_THAT(setup({"create", path}), Has("DBF_D"));
  QDir{}.mkpath(inFolder("DBF_D"));
  EXPECT_EQ(setup({"create", path, "--company", "SIA Ozols"}), "");
  EXPECT_NE(setup({"create", path}), "");

  TMainFormDati data;
  data.open(path);
  EXPECT_EQ(data.CompanyName, "SIA Ozols");
  EXPECT_TRUE(data.dbPrecesFree().row("SELECT FIELD_DESC FROM D_KLPREC"));
}

TEST_F(SetupTool, ChangesOnlyWhatItIsToldOfAUser) {
  const QString path = CopyShop(Shop::Empty, inFolder("shop"));
  EXPECT_EQ(setup({"user", path, "anna", "--password", "--stations", "12,40"}, "Ābols\n"), "");
  EXPECT_EQ(setup({"user", path, "ANNA", "--rights", "!E_TTFF"}), "");
  EXPECT_THAT(setup({"user", path, "ANNA", "--rights", "!E"}), Has("tiesību"));
  EXPECT_THAT(setup({"user", path, "ANNA", "--password"}, "пароль\n"), Has("burti"));
  EXPECT_THAT(setup({"user", path, "ANNA", "--password"}), Has("nav ievadīta"));

  Connection db;
  db.open(path, {});
  EXPECT_THAT(db.row("SELECT GNOS, PASWORD, IESPEJAS, NODALAS FROM O_USERS").values(),
              ElementsAre(ScrambleText("ANNA"), ScrambleText("Ābols"), "!E_TTFF", "12,40,"));
}

class SampleShop : public ShopTest {
 protected:
  SampleShop() : ShopTest(Shop::Sample) {}
};

TEST_F(SampleShop, HasWorksInEveryStateAndBooksThatAgree) {
  EXPECT_THAT(stored("SELECT DISTINCT KONTROLE FROM O_ZQ_DARBI ORDER BY 1"),
              ElementsAre("NULL", "1", "2", "3"));
  EXPECT_THAT(stored("SELECT ISPRECE FROM O_TEKATLIK WHERE ATLIKUMS < 0"), IsEmpty());
  EXPECT_EQ(stored("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK"),
            stored("SELECT SUM(DAUDZUMS) FROM O_PRECE"));
  EXPECT_THAT(
      stored("SELECT A.ISN FROM O_ZQ_TIME A JOIN O_ZQ_TIME B ON B.ISAGENTS = A.ISAGENTS "
             "AND B.ISN > A.ISN AND B.TIME_START < A.TIME_END AND A.TIME_START < B.TIME_END"),
      IsEmpty());
  EXPECT_GT(insert("N_KLPREC", {{"ISPRGRUPA", 1}}), 503) << "keys go on after the sample's own";
}

TEST_F(SampleShop, HasTheHolidaysOfTheYearItIsMadeInAndOfTheNext) {
  // Made on 18.03.2026: a plan that reaches into the next year must not work on its holidays.
  const QStringList holidays = MainFormDati->Holidays.split(',');
  EXPECT_THAT(holidays,
              testing::IsSupersetOf({"01.01.2026", "03.04.2026", "06.04.2026", "04.05.2026",
                                     "18.11.2026", "31.12.2026", "01.01.2027", "26.03.2027",
                                     "29.03.2027", "24.06.2027", "31.12.2027"}));
  EXPECT_EQ(holidays.size(), 2 * 13);
}

TEST_F(SampleShop, PlacesThePicturesOfTheRefusedWorksBesideItAndKeepsTheFilesThatAreThere) {
  QDir{}.mkpath(inFolder("shop/DB/Bildes"));
  const QString own = writeFile("shop/DB/Bildes/darbs_1014_1.jpg", "mans");
  PlaceSamplePictures(Db().path());

  const QString pictures = QDir::toNativeSeparators(inFolder("shop/DB/Bildes/darbs_1014_%1.jpg"));
  EXPECT_THAT(stored("SELECT FOTO FROM O_ZQ_DARBI WHERE ISN = 1014"),
              ElementsAre('|' + pictures.arg(1) + "||" + pictures.arg(2) + '|'));
  EXPECT_THAT(stored("SELECT ISN FROM O_ZQ_DARBI WHERE FOTO IS NOT NULL"),
              testing::ContainerEq(
                  stored("SELECT ISN FROM O_ZQ_DARBI WHERE KONTROLE_PAPILDLAIKS IS NOT NULL")));
  QFile kept{own};
  ASSERT_TRUE(kept.open(QFile::ReadOnly));
  EXPECT_EQ(kept.readAll(), "mans");
  EXPECT_EQ(QImage{pictures.arg(2)}.size(), QSize(480, 360));

  // A database on a server gets none: this machine's folders are not the seats'.
  PlaceSamplePictures("server:" + inFolder("citur/DB/PRECES.GDB"));
  EXPECT_FALSE(QDir{inFolder("citur")}.exists());
}

TEST_F(SampleShop, RowsInUseCannotBeDeleted) {
  const std::vector<std::pair<QString, Key>> used{
      {"N_AGENTS", 111}, {"N_DEPART", 104},     {"N_KLIENT", 101},     {"N_KLPREC", 301},
      {"N_PRGRUP", 111}, {"N_ZQ_STADIJA", 103}, {"O_ZQ_PASUT_HD", 101}};
  for (const auto& [table, key] : used) {
    EXPECT_THROW(Db().remove(table, key), DatabaseError) << table;
  }
}

TEST_F(SetupTool, AnInterruptedPasswordPromptGivesTheTerminalItsEchoBack) {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_TRUE(terminal >= 0 && grantpt(terminal) == 0 && unlockpt(terminal) == 0);
  const auto echoes = [&] {
    termios mode{};
    tcgetattr(terminal, &mode);
    return (mode.c_lflag & ECHO) != 0;
  };
  ASSERT_TRUE(echoes());
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    QProcess tool;
    tool.setStandardInputFile(QString::fromLocal8Bit(ptsname(terminal)));
    tool.setReadChannel(QProcess::StandardError);
    tool.start(InBuildFolder("bin/kalvetra-setup"), {"account"});
    QByteArray prompt;
    while (!prompt.contains("Parole: ") && tool.waitForReadyRead(10'000)) {
      prompt += tool.readAllStandardError();
    }
    ASSERT_THAT(QString{prompt}, Has("Parole: "));
    EXPECT_FALSE(echoes());
    kill(static_cast<pid_t>(tool.processId()), signal);
    EXPECT_TRUE(tool.waitForFinished(10'000));
    EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(echoes());
  }
  close(terminal);
}

}  // namespace
