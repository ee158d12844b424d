#include "app/ui/program.h"

#include <QProcess>
#include <QStatusBar>
#include <QTimer>

#include "app/ui/login_dialog.h"
#include "app/ui/main_form.h"
#include "app/ui/start_form.h"
#include "common/scramble.h"
#include "platform/seat/files.h"
#include "platform/seat/settings.h"
#include "support/folders.h"
#include "support/window_test.h"

namespace {

/// A seat before the login, with three entries in its list.
class Program : public SeatTest, public Person {
 protected:
  Program() {
    Settings list{"Bazes"};
    list.setText("ZUDUSĪ", inFolder("missing.gdb"));
    list.setText("VECĀ", CopyShop(Shop::Win1257, inFolder("old")));
    list.setText("ĪSTĀ", path);
  }
  ~Program() override { Connection::observer = nullptr; }

  Connection& db() {
    if (!db_.isOpen()) db_.open(path, {});
    return db_;
  }

  /// Runs the program, doing the one in the login dialog and the other in the main window.
  void run(const std::function<void()>& atLogin, const std::function<void()>& atWork = {}) {
    bool worked = false;
    QTimer waiting;
    QObject::connect(&waiting, &QTimer::timeout, [&] {
      if (!MainForm || std::exchange(worked, true)) return;
      use(*MainForm);
      if (atWork) atWork();
      click("spBeigtDarbu");
    });
    waiting.start();
    inNextDialog(atLogin);
    RunProgram("dd.MM.yyyy");
    EXPECT_EQ(worked, atWork != nullptr);
  }

  /// The refusal and the control that has the focus, or nothing when the login passed.
  QString attempt(const QString& database, const QString& user, const QString& password) {
    choose("cmbDatuBaze", database);
    type("shLietotajs", user);
    type("Password", password);
    press(Qt::Key_Return);
    if (EnterPasword->LoggedIn) return {};
    return control<QStatusBar>("StatusBar1").currentMessage().section("!!!", 0, 0) + focused();
  }

  const QString path = CopyShop(Shop::Empty, inFolder("shop"));

 private:
  Connection db_;
};

TEST_F(Program, RefusesUntilTheRightUserAndPasswordThenWorksAndLogsOff) {
  db().insert("O_USERS", {{"GNOS", ScrambleText("MEISTARĪTE")},
                          {"PASWORD", ScrambleText("Ābols 1")},
                          {"NODALAS", "12"},
                          {"IESPEJAS", "!E_FTFF!I_FFFF"}});
  run(
      [&] {
        EXPECT_THAT(items("cmbDatuBaze"), ElementsAre("ĪSTĀ", "VECĀ", "ZUDUSĪ"));
        EXPECT_EQ(text("shLietotajs"), "ADMIN");
        EXPECT_EQ(attempt("ĪSTĀ", "", ""), "Ievadiet korektu lietotāja vārdu shLietotajs");
        EXPECT_EQ(attempt("ZUDUSĪ", "admin", ""), "Nevaru atvērt datu bāzi cmbDatuBaze");
        EXPECT_EQ(attempt("VECĀ", "meistarīte", "Ābols 1"),
                  "Šāds lietotājs nav reģistrēts sistēmā shLietotajs");
        EXPECT_EQ(attempt("VECĀ", "admin", "x"), "Nav ievadīta pareiza parole Password");
        EXPECT_EQ(attempt("ĪSTĀ", "meistarīte", "ābols 1"), "Nav ievadīta pareiza parole Password");
        snap();
        EXPECT_EQ(attempt("ĪSTĀ", "meistarīte", "Ābols 1"), "");
      },
      [&] {
        EXPECT_THAT(window().windowTitle(), Has("     Lietotājs : MEISTARĪTE     Datu bāze: ĪSTĀ"));
        EXPECT_EQ(MainFormDati->UserStations, "12");
        EXPECT_EQ(MainFormDati->MandatoryFieldColor, QColor(0xC0, 0xDC, 0xC0));
        EXPECT_EQ(MainFormDati->ReportFolder, TemporaryFolder());
        EXPECT_TRUE(isEnabled("btProjekti") && !isEnabled("btProdukti"));
        at("18.03.2026 17:00");
      });
  const Record logon = db().row("SELECT * FROM O_LOGON");
  EXPECT_EQ(logon["IEVKODS"], ScrambleText2("MEISTARĪ"));
  EXPECT_EQ(logon["START_TIME"], kTestMorning);
  EXPECT_EQ(logon["END_TIME"], At("18.03.2026 17:00"));
  EXPECT_EQ(logon["LOGOFF"], "OK");
  EXPECT_EQ(Settings{"Password"}.text("LastUser"), "MEISTARĪTE");
}

TEST_F(Program, OnlyANewDatabaseMakesAnAdministratorWithoutAPassword) {
  db().insert("O_USERS", {{"GNOS", ScrambleText("ANNA")}, {"PASWORD", ScrambleText("a")}});
  run(
      [&] {
        EXPECT_EQ(attempt("ĪSTĀ", "admin", ""),
                  "Šāds lietotājs nav reģistrēts sistēmā shLietotajs");
        EXPECT_EQ(attempt("VECĀ", "admin", ""), "");
      },
      [&] { EXPECT_THAT(window().windowTitle(), Has("Lietotājs : ADMIN     Datu bāze: VECĀ")); });
  EXPECT_EQ(db().value("SELECT COUNT(*) FROM O_USERS").toInt(), 1) << "an administrator was made";
}

TEST_F(Program, CancellingEndsItAndRemembersTheChoice) {
  run([&] {
    choose("cmbDatuBaze", "VECĀ");
    press(Qt::Key_Escape);
  });
  run([&] { EXPECT_EQ(text("cmbDatuBaze"), "VECĀ"); });
}

TEST_F(Program, AWrongRegionalDateFormatEndsItBeforeTheLogin) {
  RunProgram("dd.mm.yyyy");
  EXPECT_THAT(messages(), ElementsAre(Has("Datuma jābūt formātā dd.MM.yyyy")));
}

TEST_F(Program, WithoutItsRightsNoMainWindowOpensAndTheLogSaysWhy) {
  Connection::observer = [](const QString& sql) {
    if (sql.contains("IESPEJAS")) throw DatabaseError{QString(2000, 'x')};
  };
  run([&] { click("btOK"); });
  EXPECT_THAT(messages(), ElementsAre(Has("darbs tiek pārtraukts")));
  EXPECT_THAT(db().value("SELECT LOGOFF FROM O_LOGON").toText(), Has("Nevarēju atvērt lietotāju"));
}

TEST_F(Program, ALogonRowThatCannotBeWrittenDoesNotStopTheLogin) {
  db().execute("DROP TABLE O_LOGON");
  run([&] { click("btOK"); },
      [&] {
        use(*StartForm);
        snap();
        use(*MainForm);
      });
}

TEST_F(Program, TheRealExecutableLogsInAndQuitsWithCtrlQ) {
  Settings{"Bazes"}.save();
  QProcess display;
  display.setProcessChannelMode(QProcess::ForwardedChannels);
  display.start("xvfb-run", {"--auto-servernum", InSourceFolder("tests/app/log_in_and_quit"),
                             InBuildFolder("bin/kalvetra")});
  ASSERT_TRUE(display.waitForFinished(120'000));
  EXPECT_EQ(display.exitCode(), 0);
  EXPECT_EQ(db().value("SELECT LOGOFF FROM O_LOGON"), "OK");
}

}  // namespace
