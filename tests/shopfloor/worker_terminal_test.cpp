#include "shopfloor/ui/worker_terminal.h"

#include <QTest>

#include "common/main_form_dati.h"
#include "platform/db/unit_of_work.h"
#include "shopfloor/terminal_screen.h"
#include "support/window_test.h"

namespace {

class Terminal : public WindowTest {
 protected:
  Terminal() : WindowTest(Shop::Sample) { use(Ensure(DarbinekuEkrans, owner())); }
  ~Terminal() override { delete DarbinekuEkrans; }

  /// Works in another window for a while, and comes back.
  void comeBack() {
    Form elsewhere{owner(), "Cits logs"};
    use(elsewhere);
    use(*DarbinekuEkrans);
  }
  QString screen() const { return TerminalScreen(*this); }
  QStringList work() const {
    QStringList fields;
    for (const auto* field : {"edStacija", "edProdukts", "edDarbs", "edKomanda", "edKopaAr",
                              "edSamaksaBrutto", "edSamaksaNetto"}) {
      fields << text(field);
    }
    return fields;
  }
  QStringList timeRecords(Key work) {
    return stored(
        "SELECT ISAGENTS, ISKOMANDA, ISNODALA, TIME_START, TIME_END, IEVKODS "
        "FROM O_ZQ_TIME WHERE ISZQDARBI = :W ORDER BY ISN",
        {{"W", work}});
  }
  QStringList waybillsOf(Key work) {
    return stored("SELECT ISNODALANO, ISNODALAUZ FROM O_PARPAV WHERE NR_PAVADZ = :NR ORDER BY ISN",
                  {{"NR", QString::number(work)}});
  }
};

TEST_F(Terminal, TakesAWorkerThroughTheDay) {
  snap("idle");
  swipe("111");
  EXPECT_EQ(screen(), "Darbs nav uzsākts | Darbu sāku");
  EXPECT_EQ(text("ISDARBINIEKS"), "Andris Kalniņš");
  EXPECT_THAT(work(), ElementsAre("Sienu līnija", "Starpsienas panelis", "Detaļu zāģēšana",
                                  "Zāģētāji", "Ģirts Ozols", "78,80", "56,00"));
  EXPECT_EQ(text("edDarbalaiksStart"), "9:00 18.03");
  EXPECT_EQ(text("edDarbalaiksEnd"), "9:00 19.03") << "eight working hours";
  snap("1");

  click("btDarbuSaku");
  EXPECT_EQ(screen(), "");
  EXPECT_THAT(work(), testing::Each(QString{}));
  EXPECT_THAT(timeRecords(1101), ElementsAre("111|101|104|18.03.2026 9:00:00|NULL|ADMIN"));
  EXPECT_THAT(waybillsOf(1101), ElementsAre("101|104"));
  EXPECT_THAT(changeLog(), Contains(Has("J|O_ZQ_TIME|")));

  at("18.03.2026 11:30");
  swipe("111");
  EXPECT_EQ(screen(), "Darbs IR uzsākts | Kontrole | Dienas beigas");
  snap("3");
  click("btKontrole");
  EXPECT_THAT(stored("SELECT KONTROLE, KONTROLE_LAIKS FROM O_ZQ_DARBI WHERE ISN = 1101"),
              ElementsAre("1|18.03.2026 11:30:00"));
  EXPECT_THAT(waybillsOf(1101), ElementsAre("101|104", "104|102"));

  at("18.03.2026 15:00");
  swipe("111");
  EXPECT_EQ(screen(), "Kontrole | Dienas beigas");
  snap("5");
  click("btDienasBeigas");
  EXPECT_THAT(stored("SELECT TIME_START, TIME_END FROM O_ZQ_TIME WHERE ISZQDARBI = 1101 "
                     "ORDER BY TIME_START"),
              ElementsAre("18.03.2026 9:00:00|18.03.2026 12:00:00",
                          "18.03.2026 13:00:00|18.03.2026 15:00:00"));

  swipe("111");
  EXPECT_EQ(screen(), "Dienas beigas | Turpināt iesākto darbu");
}

TEST_F(Terminal, SendsToTheManagerWhoeverHasNothingToDo) {
  swipe("151");
  EXPECT_EQ(screen(), "Sazināties ar darba vadītāju");
  EXPECT_THAT(work(), testing::Each(QString{}));
  snap("2");

  swipe("141");
  EXPECT_EQ(screen(), "Dienas beigas | Turpināt iesākto darbu") << "his own work, waiting";
  EXPECT_EQ(text("edDarbs"), "Apšūšana");
  snap("4");
  swipe("131");
  EXPECT_EQ(text("edDarbs"), "Siltināšana") << "refused yesterday, with extra time";
  EXPECT_EQ(text("edDarbalaiksStart") + " - " + text("edDarbalaiksEnd"),
            "15:10 17.03 - 16:40 17.03");
  swipe("141");
  swipe("999");
  EXPECT_EQ(screen(), "Sazināties ar darba vadītāju");
  EXPECT_EQ(text("ISDARBINIEKS"), "") << "an unknown card shows nothing of the worker before";
  EXPECT_THAT(work(), testing::Each(QString{}));

  Db().execute("UPDATE N_AGENTS SET NESTRADA_DATUMS = '18.03.2026|10:00-11:00|' WHERE ISN = 111");
  comeBack();
  swipe("111");
  EXPECT_EQ(screen(), "Sazināties ar darba vadītāju") << "busy for part of today";
}

}  // namespace

namespace {

TEST_F(Terminal, LeavesNothingOfTheWorkerBeforeToPressWhenACardFails) {
  const std::tuple<const char*, std::function<void()>, const char*> failures[] = {
      {"151", [] {}, "Sazināties ar darba vadītāju"},  // nothing for him to do
      {"111", [] { failStatements("N_DEPART.GNOS STACIJA FROM O_ZQ_DARBI"); }, ""},
  };
  for (const auto& [card, beforeSwipe, shown] : failures) {
    swipe("141");
    ASSERT_EQ(screen(), "Dienas beigas | Turpināt iesākto darbu");
    beforeSwipe();
    swipe(card);
    stopFailing();
    EXPECT_EQ(screen(), shown) << card;
    EXPECT_THAT(work(), testing::Each(QString{})) << card;
  }
  EXPECT_THAT(messages(), ElementsAre(Has(kInjectedFailure)));
}

TEST_F(Terminal, KnowsACardByItsWholeCodeBeforeItsBeginning) {
  Db().execute("UPDATE N_AGENTS SET KODS = '11' WHERE ISN = 112");
  comeBack();
  swipe("11");
  EXPECT_EQ(text("ISDARBINIEKS"), "Ģirts Ozols");
  swipe("1");
  EXPECT_EQ(text("ISDARBINIEKS"), "Andris Kalniņš") << "the first by name whose code begins so";
  typeKeys("\r\n");
  EXPECT_EQ(text("ISDARBINIEKS"), "Andris Kalniņš") << "an empty code is no code";
  EXPECT_EQ(screen(), "Darbs nav uzsākts | Darbu sāku");
}

TEST_F(Terminal, ReturnsToItsIdleScreenElevenSecondsAfterACard) {
  auto& countdown = control<QTimer>("tmTimerSeconds");
  swipe("111");
  countdown.setInterval(1);
  QTest::qWait(5);
  EXPECT_EQ(screen(), "Darbs nav uzsākts | Darbu sāku") << "still counting";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !countdown.isActive(); }));
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(text("ISDARBINIEKS"), "");
  EXPECT_FALSE(control("lbSeconds").isVisible());

  choose("ISDARBINIEKS", "Pēteris Zariņš");
  EXPECT_EQ(screen(), "Dienas beigas | Turpināt iesākto darbu");
  EXPECT_TRUE(countdown.isActive());
}

TEST_F(Terminal, OffersTheWorkThatTeamMatesAreOnAndIssuesItsMaterialsOnce) {
  swipe("111");
  click("btDarbuSaku");
  swipe("112");
  EXPECT_EQ(screen(), "Darbs nav uzsākts | Darbu sāku");
  EXPECT_EQ(text("edKopaAr"), "Andris Kalniņš");
  click("btDarbuSaku");
  EXPECT_THAT(timeRecords(1101), ElementsAre(Has("111|101|104|"), Has("112|101|104|")));
  EXPECT_THAT(waybillsOf(1101), ElementsAre("101|104"));
}

TEST_F(Terminal, TriesNoOtherWorkWhenTheFirstLacksMaterials) {
  Db().execute("UPDATE O_TEKATLIK SET ATLIKUMS = 63 WHERE ISPRECE = 301 AND ISNODALA = 101");
  Db().execute("UPDATE O_ZQ_PRODUKTS SET NODOTS_RAZ = '17.03.2026' WHERE ISN = 111");
  Db().execute("DELETE FROM O_ZQ_MATERIALI WHERE ISZQDARBI = 1111");
  swipe("111");
  EXPECT_EQ(screen(), "Sazināties ar darba vadītāju");
  MainFormDati->StockControlOnAssign = false;
  swipe("111");
  EXPECT_EQ(screen(), "Darbs nav uzsākts | Darbu sāku");
  EXPECT_EQ(text("edProdukts"), "Starpsienas panelis") << "the first, not the one in stock";
}

TEST_F(Terminal, ActsOnlyOnWhatAnotherSeatLeftAsTheScreenShowsIt) {
  swipe("111");
  otherSeat().execute(
      "INSERT INTO O_ZQ_TIME (ISAGENTS, ISZQDARBI, TIME_START) "
      "VALUES (141, 1101, '18.03.2026 08:59')");
  click("btDarbuSaku");
  EXPECT_THAT(timeRecords(1101), ElementsAre(Has("141|"), Has("111|")));
  EXPECT_THAT(waybillsOf(1101), IsEmpty()) << "whoever started it first had the materials";

  swipe("111");
  otherSeat().execute("UPDATE O_ZQ_DARBI SET KONTROLE = 3 WHERE ISN = 1101");
  click("btKontrole");
  EXPECT_THAT(stored("SELECT KONTROLE FROM O_ZQ_DARBI WHERE ISN = 1101"), ElementsAre("3"));
  EXPECT_THAT(waybillsOf(1101), IsEmpty());
}

TEST_F(Terminal, ContinuesNoWorkThatIsAcceptedWhileItStarts) {
  swipe("141");
  EXPECT_EQ(screen(), "Dienas beigas | Turpināt iesākto darbu");
  Connection& controller = otherSeat();
  bool accepted = false;
  Connection::observer = [&](const QString& sql) {
    if (accepted || !sql.contains("WITH LOCK")) return;
    accepted = true;
    controller.execute("UPDATE O_ZQ_DARBI SET KONTROLE = 3 WHERE ISN = 1074");
  };
  click("btDarbuSaku");
  stopFailing();
  EXPECT_TRUE(accepted);
  EXPECT_THAT(stored("SELECT ISN FROM O_ZQ_TIME WHERE ISZQDARBI = 1074 AND TIME_END IS NULL"),
              IsEmpty());
}

TEST_F(Terminal, StartsNoWorkerWhomAnotherTerminalIsStartingOrHasStarted) {
  swipe("111");
  {
    UnitOfWork otherTerminal{otherSeat()};
    otherSeat().row("SELECT ISN FROM N_AGENTS WHERE ISN = 111 WITH LOCK");
    otherSeat().insert("O_ZQ_TIME", {{"ISAGENTS", 111}, {"ISZQDARBI", 1093}});
    click("btDarbuSaku");
    EXPECT_THAT(messages(), ElementsAre(Has("citā terminālī")));
    otherTerminal.commit();
  }
  otherSeat().execute("DELETE FROM O_ZQ_TIME WHERE ISZQDARBI = 1093");
  swipe("111");
  otherSeat().insert("O_ZQ_TIME", {{"ISAGENTS", 111}, {"ISZQDARBI", 1093}});
  click("btDarbuSaku");
  EXPECT_THAT(stored("SELECT ISZQDARBI FROM O_ZQ_TIME WHERE ISAGENTS = 111 AND TIME_END IS NULL"),
              ElementsAre("1093"));
  EXPECT_THAT(waybillsOf(1101), IsEmpty());
  EXPECT_EQ(screen(), "");
}

}  // namespace

namespace {

TEST_F(Terminal, LetsAWorkerWithoutATeamTakeOverAnotherTeamsWorkAlone) {
  Db().execute("UPDATE O_ZQ_DARBI SET ISDARBINIEKS = 151 WHERE ISN = 1101");
  comeBack();
  swipe("151");
  EXPECT_EQ(text("edDarbs"), "Detaļu zāģēšana") << "his own, though not among his skills";
  EXPECT_EQ(text("edKomanda") + text("edKopaAr"), "");
  click("btDarbuSaku");
  EXPECT_THAT(timeRecords(1101), ElementsAre(Has("151|1|104|")));
  EXPECT_THAT(stored("SELECT ISZQDARBS, ISKOMANDA, DARBINIEKI FROM O_ZQ_DARBUPLANS "
                     "WHERE ISZQDARBS IN (1075, 1101) ORDER BY ISZQDARBS"),
              ElementsAre("1075|101|Andris Kalniņš,Ģirts Ozols", "1101|151|Uldis Žagars"));
}

}  // namespace
