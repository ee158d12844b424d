#include "plan_fixture.h"
#include "planning/ui/dikstave.h"
#include "support/read_back.h"
#include "support/report_files.h"

namespace {

/// The shop works from 8:00 to 17:00 with a break from 12:00 to 13:00; 20.03.2026 is a Friday.
class DowntimeReport : public PlanWindow {
 protected:
  DowntimeReport() { planTeams(); }

  static void planTeams() {
    clearPlan();
    plan(1074, "18.03.2026 08:00", "18.03.2026 12:00", 104);
    plan(1084, "18.03.2026 15:00", "20.03.2026 16:00", 104);
    plan(1094, "23.03.2026 08:00", "23.03.2026 12:00", 104);
    plan(1104, "23.03.2026 12:00", "23.03.2026 17:00", 104);  // straight after the one before
    plan(1101, "19.03.2026 08:00", "19.03.2026 09:00", 101);
    plan(1111, "24.03.2026 11:15", "24.03.2026 16:00", 101);
    plan(1083, "18.03.2026 08:00", "18.03.2026 10:00", 103);
    plan(1093, "18.03.2026 11:00", "18.03.2026 12:00", 103);
    plan(1103, "31.12.3000", "19.03.2026 12:00", 1);
    // Two teams of one name.
    Db().update("N_AGENTS", 103, {{"GNOS", "Zāģētāji"}});
  }

  QStringList sheet() { return SheetRows(inFolder("Dikstave.XLSX")); }

  static QStringList printed(const ReportLayout& layout) {
    QStringList bands;
    for (const auto& page : layout.pages) {
      for (const PlacedBand& placed : page) {
        const PrintedBand& band = placed.band;
        if (band.name == "bndDatuRinda") bands << band.inks.front().color.name();
        if (band.name == "bndGrupasBeigas") bands << "|";
      }
    }
    return bands;
  }

  TPrDikstave report{owner()};
  static constexpr auto kHeader =
      R"(["KOMANDA","DARBINIEKI","DIKSTAVESSAKUMS","DIKSTAVESBEIGAS","DIKSTAVESILGUMS"])";
};

TEST_F(DowntimeReport, CountsTheWorkingTimeUntilEachTeamsNextStart) {
  const ReportLayout layout = report.run();
  EXPECT_THAT(printed(layout),
              ElementsAre("#ffffff", "#a8a8a8", "|", "#ffffff", "|", "#a8a8a8", "|"))
      << "shading runs on from team to team";
  EXPECT_THAT(
      sheet(),
      ElementsAre(kHeader,
                  // Two hours about the lunch break.
                  R"(["Apdares brigāde","Pēteris Zariņš,Līga Āboliņa","18.03.2026 12:00:00",)"
                  R"("18.03.2026 15:00:00","2:00"])",
                  // Friday's last hour; the weekend does not count.
                  R"(["Apdares brigāde","Pēteris Zariņš,Līga Āboliņa","20.03.2026 16:00:00",)"
                  R"("23.03.2026 8:00:00","1:00"])",
                  R"([null,"Kopā komandai/darbiniekam :",null,null,"3:00"])",
                  R"(["Zāģētāji","Andris Kalniņš,Ģirts Ozols","19.03.2026 9:00:00",)"
                  R"("24.03.2026 11:15:00","26:15"])",
                  R"([null,"Kopā komandai/darbiniekam :",null,null,"26:15"])",
                  R"(["Zāģētāji","Edgars Vītols,Kārlis Eglītis","18.03.2026 10:00:00",)"
                  R"("18.03.2026 11:00:00","1:00"])",
                  R"([null,"Kopā komandai/darbiniekam :",null,null,"1:00"])",
                  R"([null,"Kopā atskaitē :",null,null,"30:15"])"));

  const QString pdf = PdfText(KeepPdf(layout, "Dikstave")).simplified();
  EXPECT_THAT(pdf, testing::AllOf(Has("Dīkstāve"), Has("Komanda (-s):"), Has("Darbinieks (-i):"),
                                  Has("Dīkstāves sākums"), Has("20.03 16:00"), Has("23.03 8:00"),
                                  Has("Kopā komandai/darbiniekam : 3:00"), Has("26:15"),
                                  Has("Kopā atskaitē : 30:15"), Not(Has("Nav noteikts"))));
}

TEST_F(DowntimeReport, TakesTheTeamsBothSelectionsAndThePeriodOfStarts) {
  report.TeamFilter = " O_ZQ_DARBUPLANS.ISKOMANDA IN(103,104) ";
  report.WorkerTeamFilter = " O_ZQ_DARBUPLANS.ISKOMANDA NOT IN(103) ";
  report.DateSelection = 1;
  report.PeriodFrom = At("18.03.2026");
  report.PeriodTo = At("20.03.2026");
  plan(1094, "20.03.2026 00:00", "20.03.2026 08:30", 104);  // starts on the last day at 0:00
  plan(1104, "20.03.2026 09:00", "20.03.2026 12:00", 104);  // and later on that day
  const ReportLayout layout = report.run();
  EXPECT_THAT(sheet(), ElementsAre(kHeader, Has(R"("18.03.2026 15:00:00","2:00")"),
                                   Has(R"("20.03.2026 8:30:00","20.03.2026 9:00:00","0:30")"),
                                   Has("2:30"), Has("2:30")))
      << "the next start of a row in the period may lie beyond it";
  EXPECT_THAT(PdfText(KeepPdf(layout, "Dikstave-periods")),
              Has("Dīkstāve darba sākuma laiks 18.03.2026-20.03.2026"));

  report.DateSelection = 2;
  report.PeriodTo = At("19.03.2026");
  report.run();
  EXPECT_THAT(sheet(), ElementsAre(kHeader, Has("18.03.2026 12:00:00"), Has("2:00"), Has("2:00")));
}

TEST_F(DowntimeReport, WithoutDowntimePrintsItsHeadingsAndAnEmptyTotal) {
  clearPlan();
  plan(1074, "18.03.2026 08:00", "18.03.2026 12:00", 104);
  plan(1084, "18.03.2026 12:00", "18.03.2026 15:00", 104);
  const ReportLayout layout = report.run();
  EXPECT_THAT(printed(layout), IsEmpty());
  EXPECT_THAT(sheet(), ElementsAre(kHeader, R"([null,"Kopā atskaitē :",null,null,"0:00"])"));
  const QString pdf = PdfText(KeepPdf(layout, "Dikstave-tuksa")).simplified();
  EXPECT_THAT(pdf, Has("Dīkstāves ilgums"));
  EXPECT_TRUE(pdf.endsWith("Kopā atskaitē :")) << "and no total";
}

TEST_F(DowntimeReport, OpensFromThePlanWindowWithItsTeamsWorkersAndDates) {
  open();
  planTeams();  // the window planned anew as it opened
  inNextDialog([this] {
    choose("pcAtlase", "Komandas");
    choose("lbKomandas", "Apdares brigāde");
    press(Qt::Key_Space);
    click("btAizvert");
  });
  click("btAtlase");
  type("dtDatumsLidz", "20.03.2026");
  choose("rdDatumi", "Darba sākums");
  inNextDialog([this] { snap("Dikstave"); });
  click("btDikstave");

  ASSERT_TRUE(PrDikstave);
  EXPECT_EQ(PrDikstave->parent(), DarbuPlans.data());
  EXPECT_EQ(PrDikstave->KomandasAtlase, "Apdares brigāde");
  EXPECT_EQ(PrDikstave->DarbiniekiAtlase, "");
  EXPECT_EQ(PrDikstave->TeamFilter, " O_ZQ_DARBUPLANS.ISKOMANDA=104");
  EXPECT_EQ(PrDikstave->DateSelection, 1);
  EXPECT_EQ(PrDikstave->PeriodFrom, At("18.03.2026"));
  EXPECT_EQ(PrDikstave->PeriodTo, At("20.03.2026"));
  EXPECT_THAT(sheet(), ElementsAre(kHeader, Has("18.03.2026 12:00:00"), Has("20.03.2026 16:00:00"),
                                   Has("3:00"), Has("Kopā atskaitē :")));
}

}  // namespace
