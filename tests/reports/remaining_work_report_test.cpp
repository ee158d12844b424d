#include "reports/ui/darbu_apjomu_atlikums.h"
#include "small_shop.h"
#include "support/read_back.h"
#include "support/report_files.h"

namespace {

/// Two products still in production, one finished and one not released, with works of two names.
class RemainingWorkReport : public SmallShop {
 protected:
  RemainingWorkReport() {
    report.PeriodFrom = At("01.03.2026");
    report.PeriodTo = At("31.03.2026");
    const Key siena = product(sienaItem);
    const Key jumts = product(jumtsItem);
    accept(work(siena, sawing, 8, {{"DARBINIEKU_SK", 2}}));
    work(siena, assembly, 4, {{"DARBINIEKU_SK", 3}});
    work(siena, assembly, 2, {{"DARBINIEKU_SK", 1}});
    work(jumts, sawing, 4, {{"DARBINIEKU_SK", 1}});
    work(jumts, assembly, {}, {{"DARBINIEKU_SK", 2}});
    accept(work(product(sienaItem), sawing, 5, {{"DARBINIEKU_SK", 1}}));
    work(product(jumtsItem, {{"VAR_DARBU", 0}}), sawing, 7, {{"DARBINIEKU_SK", 1}});
  }

  QStringList sheet() { return SheetRows(inFolder("DarbuApjomuAtlikums.XLSX")); }

  const Key sawing = goods("Zāģēšana");
  const Key assembly = goods("Montāža");
  const Key sienaItem = goods("Siena");
  const Key jumtsItem = goods("Jumts");
  TPrDarbuApjomuAtlikums report{owner()};
};

TEST_F(RemainingWorkReport, ListsEveryWorkOfUnfinishedProductsWithASumLineForEachName) {
  report.DarbiAtlase = "Atlasīti visi";
  const ReportLayout layout = report.run();
  // The first row of each name is white again.
  EXPECT_THAT(shades(layout),
              ElementsAre("#ffffff", "#a8a8a8", "#ffffff", "|", "#ffffff", "#a8a8a8", "|"));
  EXPECT_THAT(
      sheet(),
      ElementsAre(R"(["DARBS","PRODUKTS","PLANOTS_H","IZDARITS_H","IZDARITSPROC",)"
                  R"("DARBIN_SK","PLANOTS_CILV_H"])",
                  R"(["Montāža","Siena",4,0,0,3,12])", R"(["Montāža","Siena",2,0,0,1,2])",
                  R"(["Montāža","Jumts",0,0,0,2,0])", R"([null,"SUMMA",6,0,0,0,14])",
                  R"(["Zāģēšana","Siena",8,8,100,2,16])", R"(["Zāģēšana","Jumts",4,0,0,1,4])",
                  R"([null,"SUMMA",12,8,66.6666666666667,0,20])"));

  const QStringList pdf = PdfRows(KeepPdf(layout, "DarbuApjomuAtlikums"));
  EXPECT_THAT(pdf.mid(0, 5), ElementsAre(Has("SIA Mazā darbnīca"), Has("Lappuse : 1"),
                                         "Darbu apjomu atlikums 01.03.2026-31.03.2026",
                                         "Produkts (-i):", "Darbs (-i): Atlasīti visi"));
  EXPECT_THAT(pdf.mid(7), ElementsAre("Montāža Siena 4 0 0 3 12", "Montāža Siena 2 0 0 1 2",
                                      "Montāža Jumts 0 2", "Montāža SUMMA 6 0 0,0 14",
                                      "Zāģēšana Siena 8 8 100 2 16", "Zāģēšana Jumts 4 0 0 1 4",
                                      "Zāģēšana SUMMA 12 8 66,7 20"));
}

TEST_F(RemainingWorkReport, TheSelectionsNarrowTheRowsAndThePeriodOnlyTheTitle) {
  report.WorkFilter = chosen({{sawing, "Zāģēšana"}}).condition("O_ZQ_DARBI.ISPRECE");
  report.PeriodFrom = report.PeriodTo = At("01.01.2020");
  report.run();
  EXPECT_THAT(sheet(), ElementsAre(Has("DARBS"), Has("Zāģēšana\",\"Siena"),
                                   Has("Zāģēšana\",\"Jumts"), Has("SUMMA\",12,8")));

  report.WorkFilter.clear();
  report.ProductFilter = chosen({{sienaItem, "Siena"}}, true).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
  report.ProduktiAtlase = "Izņemot: Siena";
  const QStringList pdf = PdfRows(KeepPdf(report.run(), "DarbuApjomuAtlikums-jumts"));
  EXPECT_THAT(
      sheet(),
      ElementsAre(Has("DARBS"), R"(["Montāža","Jumts",0,0,0,2,0])", R"([null,"SUMMA",0,0,0,0,0])",
                  R"(["Zāģēšana","Jumts",4,0,0,1,4])", R"([null,"SUMMA",4,0,0,0,4])"));
  // A name without planned hours has no share.
  EXPECT_THAT(pdf, testing::IsSupersetOf({"Darbu apjomu atlikums 01.01.2020-01.01.2020",
                                          "Produkts (-i): Izņemot: Siena", "Montāža SUMMA 0 0 0",
                                          "Zāģēšana Jumts 4 0 0 1 4"}));
}

}  // namespace
