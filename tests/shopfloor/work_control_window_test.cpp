#include "shopfloor/ui/work_control_window.h"

#include "shopfloor/ui/pictures_dialog.h"
#include "shopfloor/ui/refusal_dialog.h"
#include "support/window_test.h"

namespace {

class ControlWindow : public WindowTest {
 protected:
  ControlWindow() : WindowTest(Shop::Sample) { use(Ensure(DarbuKontrole, owner())); }
  ~ControlWindow() override { delete DarbuKontrole; }

  /// Makes the row of the work current.
  void pick(Key work) {
    const QStringList works = items("grdZQDarbuKontrole");
    const auto row = std::ranges::find_if(
        works, [&](const QString& line) { return line.startsWith(rowTexts_.value(work)); });
    clickRow("grdZQDarbuKontrole", static_cast<int>(row - works.begin()));
  }
  QStringList control(Key work) {
    return stored(
        "SELECT KONTROLE, KONTROLE_PAPILDLAIKS, ISKONTROLETAJS FROM O_ZQ_DARBI "
        "WHERE ISN = :ISN",
        {{"ISN", work}});
  }
  /// Each row as its station, work and status.
  QStringList rows() {
    QStringList lines;
    const QStringList stations = column("grdZQDarbuKontrole", "Stacija");
    const QStringList works = column("grdZQDarbuKontrole", "Darba nosaukums");
    const QStringList states = column("grdZQDarbuKontrole", "Statuss");
    for (qsizetype row = 0; row < works.size(); ++row) {
      lines << stations[row] + '|' + works[row] + '|' + states[row];
    }
    return lines;
  }

  /// The first cells of the rows of some works of the sample shop.
  QHash<Key, QString> rowTexts_{{1074, "Pārsegumu līnija|Pārseguma panelis|Apšūšana"},
                                {1083, "Jumtu līnija|Jumta panelis|Siltināšana"},
                                {1101, "Sienu līnija|Starpsienas panelis|Detaļu zāģēšana"}};
};

TEST_F(ControlWindow, ListsTheWorksInProductionTodayWithTheirState) {
  EXPECT_THAT(
      rows(),
      ElementsAre("Pārsegumu līnija|Apšūšana|Kontrole", "Pārsegumu līnija|Iepakošana|Nav uzsākts",
                  "Jumtu līnija|Siltināšana|Dienas beigas", "Jumtu līnija|Apšūšana|Nav uzsākts",
                  "Sienu līnija|Karkasa montāža|Dienas beigas",
                  "Sienu līnija|Siltināšana|Nav uzsākts",
                  "Sienu līnija|Detaļu zāģēšana|Nav uzsākts"));
  EXPECT_THAT(column("grdZQDarbuKontrole", "Līdz beigām"),
              ElementsAre("", "", "16:20", "", "16:00", "", ""));
  EXPECT_THAT(items("chkNodalas"),
              ElementsAre("Visas stacijas", "Jumtu līnija", "Pārsegumu līnija", "Sienu līnija"));
  snap();

  choose("chkNodalas", "Visas stacijas");
  press(Qt::Key_Space);
  choose("chkNodalas", "Pārsegumu līnija");
  press(Qt::Key_Space);
  EXPECT_THAT(rows(), ElementsAre("Pārsegumu līnija|Apšūšana|Kontrole",
                                  "Pārsegumu līnija|Iepakošana|Nav uzsākts"));
  click("btFullRefresh");
  EXPECT_THAT(rows(), testing::SizeIs(7));
}

TEST_F(ControlWindow, AcceptsAWorkForTheControllerOfTheCard) {
  pick(1074);
  click("btPienemt");
  EXPECT_THAT(messages(), ElementsAre("Nav izvēlēts vadītājs !!!"));
  EXPECT_EQ(focused(), "ISDARBINIEKS");

  choose("ISDARBINIEKS", "Inese Šmite");
  pick(1083);
  click("btPienemt");
  EXPECT_THAT(messages(), ElementsAre("Darbs nav kontroles statusā !!!"));
  EXPECT_EQ(focused(), "grdZQDarbuKontrole");

  pick(1074);
  answerNo();
  click("btPienemt");
  EXPECT_THAT(control(1074), ElementsAre("1|NULL|NULL"));
  answerYes();
  click("btPienemt");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties pieņemt darbu ?",
                                       "Vai tiešām vēlaties pieņemt darbu ?"));
  EXPECT_THAT(control(1074), ElementsAre("3|NULL|161"));
  EXPECT_THAT(changeLog(), ElementsAre("L|O_ZQ_DARBI|1074"));
  EXPECT_THAT(rows(), Not(Contains(Has("Apšūšana|Kontrole"))));
  EXPECT_EQ(text("ISDARBINIEKS"), "Inese Šmite") << "the controller stays chosen";
}

TEST_F(ControlWindow, WaitsForTheNextCardAfterEachAction) {
  click("btFullRefresh");
  swipe("161");
  EXPECT_EQ(text("ISDARBINIEKS"), "Inese Šmite");

  pick(1074);
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"btAtteli", [this] { inNextDialog([] {}); }},
      {"btNepienemt", [this] { inNextDialog([] {}); }},
      {"btPienemt", [this] { answerNo(); }},
      {"btAtceltKontroli", [] {}},
      {"btFullRefresh", [] {}},
  };
  for (const auto& [button, answer] : actions) {
    answer();
    click(button);
    EXPECT_EQ(focused(), "edKods") << button;
  }
  swipe("111");
  EXPECT_EQ(text("ISDARBINIEKS"), "Andris Kalniņš");

  pick(1074);
  {
    Form elsewhere{owner(), "Cits logs"};
    use(elsewhere);
  }
  use(*DarbuKontrole);
  swipe("161");
  EXPECT_EQ(text("ISDARBINIEKS"), "Inese Šmite") << "back from another window";
}

TEST_F(ControlWindow, RecalculatesThePlanForAWorkThatWasToEndOnALaterDay) {
  const auto stamps = [this] { return stored("SELECT DISTINCT TIME_UPDATE FROM O_ZQ_DARBUPLANS"); };
  Db().execute("UPDATE O_ZQ_DARBI SET KONTROLE = 1 WHERE ISN = 1083");
  Db().execute("UPDATE O_ZQ_DARBUPLANS SET TIME_END = '18.03.2026 23:59' WHERE ISZQDARBS = 1074");
  Db().execute("UPDATE O_ZQ_DARBUPLANS SET TIME_END = '19.03.2026 08:00' WHERE ISZQDARBS = 1083");
  click("btFullRefresh");
  choose("ISDARBINIEKS", "Inese Šmite");
  pick(1074);
  answerYes();
  click("btPienemt");
  EXPECT_THAT(stamps(), ElementsAre("18.03.2026")) << "the plan as the sample shop made it";

  at("18.03.2026 10:00");
  pick(1083);
  answerYes();
  click("btPienemt");
  questions();
  EXPECT_THAT(stamps(), ElementsAre("18.03.2026 10:00:00"));
  EXPECT_THAT(stored("SELECT COUNT(*) FROM O_ZQ_DARBUPLANS WHERE ISZQDARBS IN (1074, 1083)"),
              ElementsAre("0"));
}

TEST_F(ControlWindow, LeavesAloneAWorkThatAnotherSeatMovedOn) {
  swipe("161");
  EXPECT_EQ(text("ISDARBINIEKS"), "Inese Šmite");
  pick(1074);
  otherSeat().execute("UPDATE O_ZQ_DARBI SET KONTROLE = 0 WHERE ISN = 1074");
  answerYes();
  click("btPienemt");
  EXPECT_THAT(messages(), ElementsAre("Darbs nav kontroles statusā !!!"));
  EXPECT_THAT(control(1074), ElementsAre("0|NULL|NULL"));
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(ControlWindow, RefusesWithExtraTimeOrTakesTheWorkOutOfControl) {
  swipe("161");
  pick(1074);
  inNextDialog([this] { click("btClose"); });
  click("btNepienemt");
  EXPECT_THAT(control(1074), ElementsAre("1|NULL|NULL"));

  inNextDialog([this] {
    EXPECT_EQ(text("dtLabosana"), "2:00");
    type("dtLabosana", "1:30");
    snap();
    click("btNepienemt");
  });
  click("btNepienemt");
  EXPECT_THAT(control(1074), ElementsAre("2|30.12.1899 1:30:00|NULL"));
  EXPECT_THAT(rows(), Contains(Has("Apšūšana|Dienas beigas"))) << "its workers went home";

  otherSeat().execute("UPDATE O_ZQ_DARBI SET KONTROLE = 1 WHERE ISN = 1083");
  click("btFullRefresh");
  pick(1083);
  click("btAtceltKontroli");
  EXPECT_THAT(control(1083), ElementsAre("0|30.12.1899 1:30:00|NULL"));
  EXPECT_THAT(changeLog(), ElementsAre("L|O_ZQ_DARBI|1083"));
  click("btAtceltKontroli");
  EXPECT_THAT(messages(), ElementsAre("Darbs nav kontroles statusā, lai to atceltu !!!"));
}

TEST_F(ControlWindow, KeepsTheWorksPictures) {
  const QString picture = writeFile("siena.png", "PNG");
  const QString missing = inFolder("nav.jpg");
  swipe("161");
  pick(1101);
  inNextDialog([&] {
    answerWith(picture);
    click("btAddAttels");
    answerWith(missing);
    click("btAddAttels");
    answerWith(inFolder("a|b.png"));
    click("btAddAttels");
    EXPECT_THAT(messages(), ElementsAre(Has("nedrīkst")));
    // Each box shows "*.jpg" and offers first the kind of file chosen last.
    const auto boxes = fileBoxes();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].fileName, "*.jpg");
    EXPECT_EQ(boxes[0].defaultSuffix, "JPG");
    EXPECT_THAT(boxes[0].chosenFilter, Has("PNG faili"));
    EXPECT_THAT(boxes[2].chosenFilter, Has("JPG faili"));
    snap();
    click("btSave");
  });
  click("btAtteli");
  EXPECT_THAT(stored("SELECT FOTO FROM O_ZQ_DARBI WHERE ISN = 1101"),
              ElementsAre('|' + picture + "||" + missing + '|'));

  inNextDialog([&] {
    EXPECT_THAT(items("shAtteliList"), ElementsAre(picture, missing));
    click("btViewAttels");
    choose("shAtteliList", missing);
    click("btViewAttels");
    choose("shAtteliList", picture);
    click("btViewAttels");
    EXPECT_THAT(messages(), ElementsAre("Nav attēla, ko apskatīt !!!", Has("nav atrasts")));
    click("btDelAttels");
    choose("shAtteliList", missing);
    click("btDelAttels");
    click("btDelAttels");
    EXPECT_THAT(messages(), ElementsAre("Nav datu ko dzēst !!!"));
    click("btSave");
  });
  click("btAtteli");
  EXPECT_THAT(openedFiles(), ElementsAre(CopyOf(picture)));
  EXPECT_THAT(stored("SELECT FOTO FROM O_ZQ_DARBI WHERE ISN = 1101"), ElementsAre("NULL"));
}

TEST_F(ControlWindow, ShowsTheBeginningOfALongNote) {
  Db().execute("UPDATE O_ZQ_DARBI SET PIEZIMES = :P WHERE ISN = 1101", {{"P", QString(400, 'x')}});
  click("btFullRefresh");
  EXPECT_EQ(column("grdZQDarbuKontrole", "Piezīmes").value(6), QString(300, 'x'));
}

}  // namespace
