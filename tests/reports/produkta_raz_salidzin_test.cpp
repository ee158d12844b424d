#include "reports/ui/produkta_raz_salidzin.h"

#include "small_shop.h"

namespace {

/// Works of wall panels on the wall line and of a roof panel on the roof line, clocked in March.
class ProductionComparison : public SmallShop {
 protected:
  ProductionComparison() {
    report.PeriodFrom = At("01.03.2026");
    report.PeriodTo = At("31.03.2026");
    const Key who = worker("Anna Bērziņa");
    const Key first = product(wallPanel, {{"ISNODALA", walls}});
    const Key second = product(wallPanel, {{"ISNODALA", walls}});
    const Key held = product(wallPanel, {{"ISNODALA", walls}, {"VAR_DARBU", 0}});
    const Key roof = product(roofPanel, {{"ISNODALA", roofs}});
    // Two works of one name and plan in two products of one name make one row.
    clock(who, work(first, framing, 8), "02.03.2026 08:00", "02.03.2026 13:00");
    clock(who, work(second, framing, 8), "03.03.2026 08:00", "03.03.2026 11:00");
    const Key cladding = work(first, clad, 6);
    clock(who, cladding, "04.03.2026 08:00", "04.03.2026 12:00");
    clock(who, cladding, "05.03.2026 08:00");  // still open
    clock(who, work(held, clad, 2), "06.03.2026 08:00", "06.03.2026 10:00");
    clock(who, work(roof, clad, 2), "31.03.2026 20:00", "31.03.2026 23:00");
    const Key instant = work(first, goods("Zāģēšana"), 5);
    clock(who, instant, "09.03.2026 10:00", "09.03.2026 10:00");
    clock(who, instant, "28.02.2026 10:00", "28.02.2026 12:00");
  }

  const Key walls = station("Sienu līnija");
  const Key roofs = station("Jumtu līnija");
  const Key wallPanel = goods("Sienas panelis");
  const Key roofPanel = goods("Jumta panelis");
  const Key framing = goods("Karkasa montāža");
  const Key clad = goods("Apšūšana");
  TPrProduktaRazSalidzin report{owner()};
};

TEST_F(ProductionComparison, SetsThePlannedHoursAgainstTheRecordedOnes) {
  report.StacijasAtlase = "Atlasīti visi";
  const QStringList lines = pages(report.run(), "ProduktaRazSalidzin");
  EXPECT_THAT(
      lines, testing::IsSupersetOf({"Produkta ražošanas salīdzinājums 01.03.2026-31.03.2026",
                                    "Darbs(-i) :", "Stacija (-s): Atlasīti visi", "Produkts (-i):",
                                    "Darbs Stacija Produkts Padarīts (%) Padarīts (h) Plānotās (h)",
                                    "Apšūšana Jumtu līnija Jumta panelis 66,67 3,00 2,00",
                                    "Apšūšana Sienu līnija Sienas panelis 150,00 4,00 6,00",
                                    "Karkasa montāža Sienu līnija Sienas panelis 100,00 8,00 8,00",
                                    "Zāģēšana Sienu līnija Sienas panelis 0,00 5,00"}));
  EXPECT_THAT(
      sheet("ProduktaRazosanasSalidzinajums.XLSX"),
      ElementsAre(R"(["DARBS","STACIJA","PRODUKTS","PADARITS_PROC","PADARITS_H","PLANOTS_H"])",
                  R"(["Apšūšana","Jumtu līnija","Jumta panelis",66.6666666666667,3,2])",
                  R"(["Apšūšana","Sienu līnija","Sienas panelis",150,4,6])",
                  R"(["Karkasa montāža","Sienu līnija","Sienas panelis",100,8,8])",
                  R"(["Zāģēšana","Sienu līnija","Sienas panelis",0,0,5])"));
}

TEST_F(ProductionComparison, EachSelectionNarrowsTheRowsAndTheShadingGoesOnFromTheLastRun) {
  const std::vector<std::pair<std::function<void()>, QStringList>> cases{
      {[&] {
         report.StationFilter = chosen({{roofs, ""}}).condition("O_ZQ_PRODUKTS.ISNODALA");
       },
       {"#ffffff"}},
      {[] {}, {"#a8a8a8", "#ffffff", "#a8a8a8", "#ffffff"}},
      {[&] {
         report.WorkFilter = chosen({{framing, ""}}).condition("O_ZQ_DARBI.ISPRECE");
       },
       {"#a8a8a8"}},
      {[&] {
         report.ProductFilter = chosen({{wallPanel, ""}}).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
       },
       {"#ffffff", "#a8a8a8", "#ffffff"}},
  };
  for (const auto& [choose, shaded] : cases) {
    report.WorkFilter = report.StationFilter = report.ProductFilter = "";
    choose();
    EXPECT_EQ(shades(report.run()), shaded);
  }
  EXPECT_THAT(sheet("ProduktaRazosanasSalidzinajums.XLSX"),
              ElementsAre(Has("DARBS"), Has(R"(["Apšūšana","Sienu)"), Has(R"(["Karkasa)"),
                          Has(R"(["Zāģēšana)")));
}

}  // namespace
