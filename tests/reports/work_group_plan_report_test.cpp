#include "reports/ui/darbu_grupu_plans.h"
#include "small_shop.h"
#include "support/read_back.h"
#include "support/report_files.h"

namespace {

/// Works of two groups on products that are still in production. The products' own catalogue rows
/// stand in the first group, so that a condition on the wrong catalogue row would show.
class WorkGroupPlanReport : public SmallShop {
 protected:
  WorkGroupPlanReport() {
    const Key siena = product(sienaItem);
    const Key sawingWork = work(siena, sawing, 10);
    clock(anna, sawingWork, "16.03.2026 08:00", "16.03.2026 10:00");
    clock(juris, sawingWork, "16.03.2026 10:00", "16.03.2026 10:30");
    clock(juris, sawingWork, "17.03.2026 08:00");  // still open
    const Key assemblyWork = work(siena, assembly, 4);
    accept(assemblyWork);
    clock(anna, assemblyWork, "17.03.2026 08:00", "17.03.2026 13:00");

    const Key otherSiena = product(sienaItem);
    clock(anna, work(otherSiena, planing, 6), "17.03.2026 14:00", "17.03.2026 15:30");
    const Key jumts = product(jumtsItem);
    clock(juris, work(jumts, planing, 0), "17.03.2026 14:00", "17.03.2026 15:00");

    const Key finished = product(sienaItem);
    const Key finishedWork = work(finished, sawing, 3);
    accept(finishedWork);
    clock(anna, finishedWork, "13.03.2026 08:00", "13.03.2026 11:00");
  }

  QStringList sheet() { return SheetRows(inFolder("DarbuGrupuPlans.XLSX")); }

  const Key preparing = group("Sagatavošana");
  const Key assembling = group("Montāžas darbi");
  const Key sawing = goods("Zāģēšana", preparing);
  const Key planing = goods("Ēvelēšana", preparing);
  const Key assembly = goods("Montāža", assembling);
  const Key sienaItem = goods("Siena", preparing);
  const Key jumtsItem = goods("Jumts", preparing);
  const Key anna = worker("Anna");
  const Key juris = worker("Juris");
  TPrDarbuGrupuPlans report{owner()};
};

TEST_F(WorkGroupPlanReport, SetsThePlannedHoursOfEachGroupAndProductAgainstTheClockedOnes) {
  report.ProduktiAtlase = "Atlasīti visi";
  const ReportLayout layout = report.run();
  EXPECT_EQ(layout.caption, "Darbu grupu plāns") << "the preview's caption, and the PDF's title";
  EXPECT_THAT(shades(layout), ElementsAre("#ffffff", "#a8a8a8", "#ffffff"));
  EXPECT_THAT(sheet(), ElementsAre(R"(["DARBU_GRUPA","PRODUKTS","IZPILDITS_H","STUNDU_SK",)"
                                   R"("IZDARITSPROC","ATLIK_H","ATLIKPROC"])",
                                   R"(["Montāžas darbi","Siena",5,4,125,-1,"-25,00%"])",
                                   R"(["Sagatavošana","Jumts",1,0,0,-1,"0,00%"])",
                                   R"(["Sagatavošana","Siena",4,16,25,12,"75,00%"])"));

  const QStringList pdf = PdfRows(KeepPdf(layout, "DarbuGrupuPlans"));
  EXPECT_THAT(pdf.mid(0, 5), ElementsAre(Has("SIA Mazā darbnīca"), Has("Lappuse : 1"),
                                         "Darbu grupu plāns uz 18.03.2026 9:00:00",
                                         "Produkts (-i): Atlasīti visi", "Darbu grupa (-s):"));
  EXPECT_THAT(pdf.mid(6), ElementsAre("Montāžas darbi Siena 5,0 4,0 125,00 -1,0 -25,00",
                                      "Sagatavošana Jumts 1,0 0,0 -1,0",
                                      "Sagatavošana Siena 4,0 16,0 25,00 12,0 75,00"));

  at("18.03.2026 14:05:33");
  EXPECT_THAT(PdfRows(KeepPdf(report.run(), "DarbuGrupuPlans-later")),
              Contains("Darbu grupu plāns uz 18.03.2026 14:05:33"));
}

TEST_F(WorkGroupPlanReport, TheGroupChosenIsTheWorksAndTheProductChosenNarrowsToo) {
  report.WorkGroupFilter = chosen({{assembling, "Montāžas darbi"}}).condition("N_KLPREC.ISPRGRUPA");
  report.run();
  EXPECT_THAT(sheet(), ElementsAre(Has("DARBU_GRUPA"), Has("\"Montāžas darbi\",\"Siena\",5,4")));

  report.WorkGroupFilter =
      chosen({{assembling, "Montāžas darbi"}}, true).condition("N_KLPREC.ISPRGRUPA");
  report.ProductFilter = chosen({{jumtsItem, "Jumts"}}).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
  report.run();
  EXPECT_THAT(sheet(), ElementsAre(Has("DARBU_GRUPA"), Has("\"Sagatavošana\",\"Jumts\",1,0")));
}

}  // namespace
