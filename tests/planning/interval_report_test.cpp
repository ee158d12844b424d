#include "plan_fixture.h"
#include "planning/ui/raz_intervals.h"
#include "support/read_back.h"
#include "support/report_files.h"

namespace {

/// Products by their deadlines: 106 "Starpsienas panelis", whose works are all accepted; 107
/// "Pārseguma panelis"; 110 "Starpsienas panelis"; 111 "Jumta panelis". 20.03.2026 is a Friday.
/// Every work waits 15 minutes after its end.
class IntervalReport : public PlanWindow {
 protected:
  IntervalReport() { planProducts(); }

  static void planProducts() {
    clearPlan();
    plan(1061, "09.03.2026 08:00", "09.03.2026 15:00", 101);
    plan(1074, "18.03.2026 08:00", "18.03.2026 12:00", 104);
    plan(1075, "20.03.2026 08:00", "23.03.2026 10:00", 151);
    plan(1101, "19.03.2026 08:00", "19.03.2026 17:00", 101);
    plan(1102, "23.03.2026 08:00", "23.03.2026 17:00", 102);
    plan(1111, "24.03.2026 08:00", "24.03.2026 12:00", 101);
    plan(1112, "31.12.3000", "24.03.2026 10:00", 1);  // that no team could take
    Db().update("O_ZQ_DARBI", 1111, {{"STUNDU_SK", 7.4}});
    Db().update("O_ZQ_DARBI", 1112, {{"STARPLAIKS", Value{}}});
  }

  QStringList sheet() { return SheetRows(inFolder("RazosanasIntervals.XLSX")); }

  TPrRazIntervals report{owner()};
  static constexpr auto kHeader =
      R"(["PRODUKTS","STACIJA","PIRMADARBASAKUMADATUMS","PEDEJADARBABEIGUDATUMS",)"
      R"("RAZOSANASPERIODS","INTERVALS","RAZOJASDARBADIENAS","DARBASTUNDAS","CILVEKSTUNDAS",)"
      R"("STARPLAIKS"])";
};

TEST_F(IntervalReport, CountsEachProductsWorkingDaysAndTheIntervalsBetweenThem) {
  const ReportLayout layout = report.run();
  EXPECT_THAT(
      sheet(),
      ElementsAre(
          kHeader,
          // Only accepted works: no dates, and the next product's interval starts afresh.
          R"(["Starpsienas panelis","Sienu līnija",null,null,"0","0","0","7","14","0:00"])",
          // From Wednesday to Monday, on three days: not Thursday, nor the weekend.
          R"(["Pārseguma panelis","Pārsegumu līnija","18.03.2026 8:00:00",)"
          R"("23.03.2026 10:00:00","4","0","3","14","22","0:30"])",
          // Ends on the same working day as the one before.
          R"(["Starpsienas panelis","Sienu līnija","19.03.2026 8:00:00","23.03.2026 17:00:00",)"
          R"("3","0","2","14","28","0:30"])",
          // The next working day. Its hours, 7,4 and those of the work that no team could take,
          // are written as whole ones.
          R"(["Jumta panelis","Jumtu līnija","24.03.2026 8:00:00","24.03.2026 12:00:00","1",)"
          R"("1","1","14","29","0:15"])",
          R"(["SUMMA",null,null,null,"8","1","6","49,4","92,8","1:15"])", "[]",
          R"(["Kopā darba dienas periodā",null,null,null,"6"])",
          R"(["Kopā produkti Ražošanas periodā",null,null,null,"4"])",
          R"(["Vidēji saražots Produkts darba dienās",null,null,null,"1,5"])",
          R"(["Vidējais ražošanas intervāls Produktiem",null,null,null,"0,3"])"));

  const QString pdf = PdfText(KeepPdf(layout, "RazosanasIntervals")).simplified();
  EXPECT_THAT(
      pdf, testing::AllOf(Has("Ražošanas intervāls"), Has("Produkts (-i):"), Has("Stacija(-i) :"),
                          Has("Summa :"), Has("14,4 28,8 0:15"),
                          Has("Vidējais ražošanas intervāls Produktiem"), Has("6 4 1,5 0,3")));
}

TEST_F(IntervalReport, TakesTheProductsAndStationsOfTheSelection) {
  report.ProductFilter = " O_ZQ_PRODUKTS.ISPRODUKTS=404";
  report.StationFilter = " O_ZQ_PRODUKTS.ISNODALA IN(104,106) ";
  report.run();
  EXPECT_THAT(sheet(), ElementsAre(kHeader, Has(R"(["Jumta panelis","Jumtu līnija","24.03.2026)"),
                                   Has("SUMMA"), "[]", Has(R"("2"])"), Has(R"("1"])"),
                                   Has(R"("2,0"])"), Has(R"("0,0"])")))
      << "the first product's interval is 0";
}

TEST_F(IntervalReport, WithoutProductsPrintsOneDayAndNoAverages) {
  clearPlan();
  const ReportLayout layout = report.run();
  EXPECT_THAT(sheet(),
              ElementsAre(kHeader, R"(["SUMMA",null,null,null,"0","0","0","0","0","0:00"])", "[]",
                          R"(["Kopā darba dienas periodā",null,null,null,"1"])",
                          R"(["Kopā produkti Ražošanas periodā",null,null,null,"0"])"));
  EXPECT_THAT(PdfText(KeepPdf(layout, "RazosanasIntervals-tuksa")).simplified(),
              Has("Vidējais ražošanas intervāls Produktiem 1 0 0"));
}

TEST_F(IntervalReport, OpensFromThePlanWindowWithItsProductsAndStations) {
  open();
  planProducts();  // the window planned anew as it opened
  inNextDialog([this] {
    choose("pcAtlase", "Produkti");
    choose("lbProdukti", "Pārseguma panelis");
    press(Qt::Key_Space);
    click("btAizvert");
  });
  click("btAtlase");
  inNextDialog([this] { snap("RazosanasIntervals"); });
  click("btRazIntervals");

  ASSERT_TRUE(PrRazIntervals);
  EXPECT_EQ(PrRazIntervals->parent(), DarbuPlans.data());
  EXPECT_EQ(PrRazIntervals->ProduktiAtlase, "Pārseguma panelis");
  EXPECT_EQ(PrRazIntervals->ProductFilter, " O_ZQ_PRODUKTS.ISPRODUKTS=403");
  EXPECT_EQ(PrRazIntervals->StationFilter, "");
  EXPECT_THAT(sheet(),
              ElementsAre(kHeader, Has("Pārseguma panelis"), Has("SUMMA"), "[]", Has("periodā"),
                          Has("periodā"), Has("dienās"), Has("Produktiem")));
}

}  // namespace
