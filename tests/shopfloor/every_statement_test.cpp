// Hours, pay and stock must never be half written: an action whose statement fails leaves the shop
// as it was, and one that gets over the failure leaves it complete.

#include "shopfloor/ui/pictures_dialog.h"
#include "shopfloor/ui/work_control_window.h"
#include "shopfloor/ui/worker_terminal.h"
#include "support/window_test.h"

namespace {

enum class Action { Start, Control, EndOfDay, Accept, Refuse, Cancel, Pictures };

class EveryStatement : public WindowTest, public testing::WithParamInterface<Action> {
 protected:
  EveryStatement() : WindowTest(Shop::Sample) {}
  ~EveryStatement() override { closeWindows(); }

  /// A shop of its own for each run, made ready for the action.
  void prepare(const QString& run) {
    closeWindows();
    MainFormDati->open(CopyShop(Shop::Sample, inFolder(run)));
    at("18.03.2026 09:00");
    switch (GetParam()) {
      case Action::Start:
        // The plan gave the work to another team, which now gets the sawyers' next work.
        Db().execute("UPDATE O_ZQ_DARBUPLANS SET ISKOMANDA = 104 WHERE ISZQDARBS = 1101");
        terminal("111");
        break;
      case Action::Control:
      case Action::EndOfDay:
        terminal("111");
        click("btDarbuSaku");
        at("18.03.2026 15:00");
        swipe("111");
        break;
      case Action::Accept:
        // The plan had the work end tomorrow, so that its acceptance recalculates the plan.
        Db().execute(
            "UPDATE O_ZQ_DARBUPLANS SET TIME_END = '19.03.2026 10:00' WHERE ISZQDARBS = 1074");
        for (const auto* worker : {"141", "142"}) {
          terminal(worker);
          click("btDarbuSaku");
        }
        at("18.03.2026 15:00");
        workControl(1074);
        answerYes();
        break;
      case Action::Refuse:
      case Action::Cancel:
      case Action::Pictures: workControl(1074); break;
    }
  }

  void act() {
    switch (GetParam()) {
      case Action::Start: return click("btDarbuSaku");
      case Action::Control: return click("btKontrole");
      case Action::EndOfDay: return click("btDienasBeigas");
      case Action::Accept: return click("btPienemt");
      case Action::Cancel: return click("btAtceltKontroli");
      case Action::Refuse:
        inNextDialog([this] { click("btNepienemt"); });
        return click("btNepienemt");
      case Action::Pictures:
        inNextDialog([this] {
          answerWith("/bildes/siena.png");
          click("btAddAttels");
          click("btSave");
        });
        return click("btAtteli");
    }
  }

  /// What the actions write, read on the main connection, which sees what is committed.
  static QStringList shop() {
    QStringList rows;
    const QStringList tables{
        "SELECT * FROM O_ZQ_TIME ORDER BY ISN",
        "SELECT * FROM O_ZQ_DARBUPLANS ORDER BY ISN",
        "SELECT * FROM O_PARPAV ORDER BY ISN",
        "SELECT * FROM O_PARPRC ORDER BY ISN",
        "SELECT * FROM O_TEKATLIK ORDER BY ISN",
        "SELECT * FROM O_OPERACIJAS ORDER BY ISN",
        QString{"SELECT ISN, KONTROLE, KONTROLE_LAIKS, KONTROLE_PAPILDLAIKS, ISKONTROLETAJS, "
                "KONTROLE_3_LAIKS IS NOT NULL, FOTO FROM O_ZQ_DARBI ORDER BY ISN"}};
    for (const QString& sql : tables) {
      for (const Record& row : Db().rows(sql)) {
        QStringList texts;
        for (const Value& value : row.values()) texts << (value.isNull() ? "NULL" : value.toText());
        rows << texts.join('|');
      }
    }
    return rows;
  }

 private:
  void terminal(const QString& card) {
    use(Ensure(DarbinekuEkrans, owner()));
    swipe(card);
  }
  void workControl(Key work) {
    use(Ensure(DarbuKontrole, owner()));
    choose("ISDARBINIEKS", "Inese Šmite");
    const QStringList works = column("grdZQDarbuKontrole", "Darba nosaukums");
    const QStringList products = column("grdZQDarbuKontrole", "Produkts");
    for (qsizetype row = 0; row < works.size(); ++row) {
      // The sample shop's work 1074 is the roof panel's boarding.
      if (work == 1074 && works[row] == "Apšūšana" && products[row] == "Pārseguma panelis") {
        clickRow("grdZQDarbuKontrole", static_cast<int>(row));
      }
    }
  }
  static void closeWindows() {
    delete DarbinekuEkrans;
    delete DarbuKontrole;
  }
};

TEST_P(EveryStatement, LeavesTheShopUntouchedOrComplete) {
  prepare("reference");
  const QStringList before = shop();
  const QStringList statements = statementsOf([this] { act(); });
  const QStringList complete = shop();
  ASSERT_NE(complete, before) << "the action wrote nothing";
  questions();

  int untouched = 0;
  for (int failing = 1; failing <= std::ssize(statements); ++failing) {
    // The change log is written after the commit, and a row that cannot be written is given up.
    if (statements[failing - 1].contains("O_OPERACIJAS")) continue;
    // A dialog that cannot load its list stays closed, having written nothing.
    if (statements[failing - 1].startsWith("SELECT FOTO")) continue;
    prepare(QString{"run%1"}.arg(failing));
    failStatementNumber(failing);
    act();
    stopFailing();
    const QStringList after = shop();
    if (after == before) {
      ++untouched;
      EXPECT_THAT(messages(), Contains(Has(kInjectedFailure))) << "statement " << failing;
    } else {
      QStringList missing = complete;
      QStringList extra = after;
      for (const QString& row : after) missing.removeOne(row);
      for (const QString& row : complete) extra.removeOne(row);
      EXPECT_TRUE(missing.isEmpty() && extra.isEmpty())
          << "statement " << failing << ": " << statements[failing - 1] << "\nmissing "
          << missing.join("\n") << "\nextra " << extra.join("\n");
      messages();
    }
    questions();
  }
  EXPECT_GT(untouched, 0);
}

std::string NameOf(const testing::TestParamInfo<Action>& action) {
  static const char* const kNames[] = {"Start",  "Control", "EndOfDay", "Accept",
                                       "Refuse", "Cancel",  "Pictures"};
  return kNames[static_cast<size_t>(action.param)];
}

INSTANTIATE_TEST_SUITE_P(Actions, EveryStatement,
                         testing::Values(Action::Start, Action::Control, Action::EndOfDay,
                                         Action::Accept, Action::Refuse, Action::Cancel,
                                         Action::Pictures),
                         NameOf);

}  // namespace
