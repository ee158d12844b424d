#include <QLineEdit>

#include "common/system_settings.h"
#include "dialogs/ui/atlase_atsk.h"
#include "plan_fixture.h"

namespace {

/// A begun work, a planned one, two that nobody may take, a lone worker's and one that no team
/// could take.
class PlanList : public PlanWindow {
 protected:
  void planSome() {
    clearPlan();
    plan(1074, "17.03.2026 08:00", "17.03.2026 17:00", 104);
    plan(1101, "19.03.2026 08:00", "19.03.2026 17:00", 101);
    plan(1103, "18.03.2026 13:00", "19.03.2026 13:00", 102, 1);
    plan(1105, "19.03.2026 00:00", "19.03.2026 15:00", 151, 2);
    plan(1114, "31.12.3000", "26.03.2026 15:00", 1);
    plan(1115, "26.03.2026 08:00", "26.03.2026 16:00", 151);
    reload();
  }
  QStringList works() { return cells("Darba nosaukums"); }
};

TEST_F(PlanList, ShowsEachWorkWithItsRealStartItsTeamAndItsDays) {
  open();
  planSome();
  EXPECT_THAT(works(), ElementsAre("Apšūšana", "Siltināšana", "Iepakošana", "Detaļu zāģēšana",
                                   "Iepakošana", "Apšūšana"));
  EXPECT_THAT(cells("Komanda"), ElementsAre("Apdares brigāde", "Nepiešķirts", "Iesaldēts",
                                            "Zāģētāji", "Individ.", "Nav noteikts"));
  // Begun at 8:20 yesterday, its eight hours would have ended at 8:20 today.
  EXPECT_EQ(lines().first(),
            "Pārsegumu līnija|Pārseguma panelis|Apšūšana|8|0:15|2|16|Pēteris Zariņš,Līga Āboliņa|"
            "Apdares brigāde|17.03 8:20|18.03 9:00|18.03 9:15|X|||B|B|||||");
  EXPECT_THAT(cells("Darbu sāk").mid(1),
              ElementsAre("18.03 13:00", "19.03 0:00", "19.03 8:00", "26.03 8:00", "31.12 0:00"));
  EXPECT_THAT(cells("Darbu beidz ar starplaiku").last(), "26.03 15:15");

  // From today, though a work began yesterday, to the day after the last end.
  EXPECT_THAT(dayTitles(), ElementsAre("18 03 26", "19 03 26", "20 03 26", "21 03 26", "22 03 26",
                                       "23 03 26", "24 03 26", "25 03 26", "26 03 26", "27 03 26"));
  EXPECT_THAT(cells("26 03 26"), ElementsAre("", "", "", "", "X", ""))
      << "no X for the work that no team could take";
  snap();
}

TEST_F(PlanList, EachShowingAndRefreshRecalculatesThePlanFirst) {
  clearPlan();
  open();
  EXPECT_THAT(stored("SELECT DISTINCT TIME_UPDATE FROM O_ZQ_DARBUPLANS"),
              ElementsAre("18.03.2026 9:00:00"));
  const qsizetype planned = lines().size();
  EXPECT_GT(planned, 10);

  clearPlan();
  reload();
  EXPECT_THAT(lines(), IsEmpty()) << "a reload alone does not recalculate";
  click("btRefresh");
  EXPECT_EQ(lines().size(), planned);

  clearPlan();
  click("btClose");
  open();
  EXPECT_EQ(lines().size(), planned);
}

TEST_F(PlanList, DayColumnsStartAtTheFirstStartWhenAllLieAheadAndAreNoneForAnEmptyPlan) {
  open();
  clearPlan();
  plan(1114, "31.12.3000", "26.03.2026 15:00", 1);
  reload();
  EXPECT_THAT(dayTitles(), IsEmpty()) << "only a work that no team could take";

  clearPlan();
  plan(1115, "20.03.2026 08:00", "20.03.2026 16:00", 151);
  reload();
  EXPECT_THAT(dayTitles(), ElementsAre("20 03 26", "21 03 26"));

  clearPlan();
  reload();
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_THAT(dayTitles(), IsEmpty());
}

TEST_F(PlanList, TheNumberBoxesNarrowItOnlyWhenItIsLoadedAndRefuseWhatIsNoNumber) {
  open();
  planSome();
  type("edDarba_H", " 8 ");
  EXPECT_THAT(works(), testing::SizeIs(6)) << "typing loads nothing";
  reload();
  EXPECT_THAT(works(), ElementsAre("Apšūšana", "Detaļu zāģēšana"));

  type("edDarbinSk", "1");
  reload();
  EXPECT_THAT(works(), IsEmpty());
  type("edDarba_H", "");
  reload();
  EXPECT_THAT(works(), ElementsAre("Iepakošana", "Iepakošana"));

  // 7,4 hours of three workers are 22,2 man-hours, though the doubles' product is not exactly so.
  Db().update("O_ZQ_DARBI", 1101, {{"STUNDU_SK", 7.4}, {"DARBINIEKU_SK", 3}});
  type("edDarbinSk", "");
  type("edCilvek_H", "22.2");
  reload();
  EXPECT_THAT(works(), ElementsAre("Detaļu zāģēšana"));

  type("edCilvek_H", "22,2 h");
  reload();
  EXPECT_THAT(messages(), ElementsAre("Ievadīta nekorekta vērtība \"22,2 h\" !!!"));
  EXPECT_THAT(works(), ElementsAre("Detaļu zāģēšana")) << "the list stays";
  EXPECT_EQ(focused(), "edCilvek_H");
}

TEST_F(PlanList, TheDatesTakeThePlannedStartOrEndUpToMidnightOfTheLastDay) {
  open();
  planSome();
  choose("rdDatumi", "Darba sākums");  // today and tomorrow
  EXPECT_THAT(cells("Darbu sāk"), ElementsAre("18.03 13:00", "19.03 0:00"));

  type("dtDatumsNo", "17.03.2026");
  type("dtDatumsLidz", "18.03.2026");
  choose("rdDatumi", "Darba beigas");
  EXPECT_THAT(works(), ElementsAre("Apšūšana")) << "by its planned end, not by the one shown";
  EXPECT_THAT(cells("Darbu beidz"), ElementsAre("18.03 9:00"));
  choose("rdDatumi", "Neatlasīt");
  EXPECT_THAT(works(), testing::SizeIs(6));
}

TEST_F(PlanList, TheSelectionNarrowsItByWorkersAndByTheGroupOfTheWork) {
  open();
  planSome();
  const auto select = [this](const QString& page, const QString& list, const QString& row) {
    inNextDialog([&] {
      choose("pcAtlase", page);
      choose(list, row);
      press(Qt::Key_Space);
      click("btAizvert");
    });
    click("btAtlase");
  };
  select("Darbinieki", "lbDarbinieki", "Uldis Žagars");
  EXPECT_THAT(cells("Darbinieki"), ElementsAre("Uldis Žagars"));
  EXPECT_THAT(works(), ElementsAre("Iepakošana"));

  select("Darbinieki", "lbDarbinieki", "Uldis Žagars");  // ticked off again
  select("Darbu grupas", "lbDarbuGrupas", "Apdare");
  EXPECT_THAT(works(), ElementsAre("Apšūšana", "Iepakošana", "Iepakošana", "Apšūšana"));

  // Closing the dialog without a change still loads the list anew.
  plan(1102, "19.03.2026 08:00", "19.03.2026 17:00", 102);
  inNextDialog([this] { click("btAizvert"); });
  click("btAtlase");
  EXPECT_THAT(works(), testing::SizeIs(4));
  EXPECT_THAT(AtlaseAtskDarbuPlans->parent(), DarbuPlans.data());
}

TEST_F(PlanList, PaintsTheWorksDaysByStateAndTheDaysOffOrange) {
  Db().update("O_ZQ_PRODUKTS", 111, {{"VAR_DARBU", 0}});
  open();
  planSome();
  const auto& grid = control<QTableView>("grdZQDarbuPlans");
  const auto colour = [&](int line, const QString& day) {
    const auto& model = *grid.model();
    for (int column = 0; column < model.columnCount(); ++column) {
      if (model.headerData(column, Qt::Horizontal).toString() == day) {
        return model.index(line, column).data(Qt::BackgroundRole).value<QColor>();
      }
    }
    return QColor{};
  };
  EXPECT_EQ(colour(1, "18 03 26"), QColor(255, 0, 0)) << "not to be assigned";
  EXPECT_EQ(colour(2, "19 03 26"), QColor(255, 255, 0)) << "frozen";
  EXPECT_EQ(colour(3, "19 03 26"), QColor(146, 208, 80)) << "its product is released";
  EXPECT_EQ(colour(4, "26 03 26"), QColor(0, 176, 240)) << "its product is not";
  EXPECT_FALSE(colour(4, "25 03 26").isValid());
  EXPECT_EQ(colour(4, "21 03 26"), QColor(255, 192, 0));

  const auto& header = *grid.model();
  EXPECT_EQ(header.headerData(12 + 3, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
            QColor(255, 192, 0));
  EXPECT_FALSE(header.headerData(12 + 2, Qt::Horizontal, Qt::BackgroundRole).isValid());
}

TEST_F(PlanList, MarksTheTeamsDaysOffAndTheHolidays) {
  Db().execute("UPDATE N_ISI2 SET ZQ_SVETKI = ZQ_SVETKI || ',25.03.2026'");
  Db().update("N_AGENTS", 101, {{"NESTRADA_DATUMS", "19.03.2026|VISI|\n20.03.2026|08:00-12:00|"}});
  LoadSystemSettings(*MainFormDati);
  open();
  planSome();
  const QString zagetaji = lines()[3];
  EXPECT_THAT(zagetaji, Has("Zāģētāji|19.03 8:00|19.03 17:00|19.03 17:15||X|B|B|B|||B||"))
      << "its team's day off within its span, and outside it; a holiday";
}

}  // namespace
