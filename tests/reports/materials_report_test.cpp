#include "reports/ui/izliet_material_attieciba.h"
#include "small_shop.h"
#include "support/read_back.h"
#include "support/report_files.h"

namespace {

/// Material lines of works of the same names in products of the same names, whatever their state.
class MaterialsReport : public SmallShop {
 protected:
  MaterialsReport() {
    report.PeriodFrom = At("01.03.2026");
    report.PeriodTo = At("31.03.2026");
    const Key siena = product(sienaItem);
    const Key otherSiena = product(sienaItem, {{"VAR_DARBU", 0}});
    const Key jumts = product(jumtsItem);
    material(work(siena, sawing, 8), 2);
    const Key finished = work(otherSiena, sawing, 8);
    accept(finished);
    material(finished, 3);
    const Key roofing = work(jumts, assembly, 4);
    material(roofing, 1.5);
    material(roofing, {});
    material(work(siena, assembly, 4), {});
    work(jumts, sawing, 4);  // without materials
  }

  void material(Key onWork, const Value& quantity) {
    insert("O_ZQ_MATERIALI", {{"ISZQDARBI", onWork}, {"ISPRECE", timber}, {"DAUDZUMS", quantity}});
  }
  QStringList sheet() { return SheetRows(inFolder("IzlietotoMaterialuAttieciba.XLSX")); }

  const Key sawing = goods("Zāģēšana");
  const Key assembly = goods("Montāža");
  const Key timber = goods("Brusa");
  const Key sienaItem = goods("Siena");
  const Key jumtsItem = goods("Jumts");
  TPrIzlietMaterialAttieciba report{owner()};
};

TEST_F(MaterialsReport, SumsThePlannedQuantitiesByWorkAndProductName) {
  report.DarbiAtlase = "Atlasīti visi";
  const ReportLayout layout = report.run();
  EXPECT_THAT(shades(layout), ElementsAre("#ffffff", "#a8a8a8", "#ffffff"));
  EXPECT_THAT(sheet(), ElementsAre(R"(["DARBS","PRODUKTS","PLAN_DAUDZ","PIEGADAT_DAUDZ"])",
                                   R"(["Montāža","Jumts",1.5,0])", R"(["Montāža","Siena",0,0])",
                                   R"(["Zāģēšana","Siena",5,0])"));

  const QStringList pdf = PdfRows(KeepPdf(layout, "IzlietotoMaterialuAttieciba"));
  EXPECT_THAT(pdf.mid(0, 5), ElementsAre(Has("SIA Mazā darbnīca"), Has("Lappuse : 1"),
                                         "Izlietoto materiālu attiecība 01.03.2026-31.03.2026",
                                         "Darbs(-i) : Atlasīti visi", "Produkts (-i):"));
  EXPECT_THAT(pdf,
              testing::IsSupersetOf({"Montāža Jumts 1,5", "Montāža Siena", "Zāģēšana Siena 5"}));
}

TEST_F(MaterialsReport, TheWorkAndTheProductChosenNarrowTheRows) {
  report.WorkFilter = chosen({{sawing, "Zāģēšana"}}).condition("O_ZQ_DARBI.ISPRECE");
  report.run();
  EXPECT_THAT(sheet(), ElementsAre(Has("DARBS"), R"(["Zāģēšana","Siena",5,0])"));

  report.WorkFilter.clear();
  report.ProductFilter = chosen({{jumtsItem, "Jumts"}}).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
  report.PeriodFrom = report.PeriodTo = At("02.01.2020");
  const QStringList pdf = PdfRows(KeepPdf(report.run(), "IzlietotoMaterialuAttieciba-jumts"));
  EXPECT_THAT(sheet(), ElementsAre(Has("DARBS"), R"(["Montāža","Jumts",1.5,0])"));
  EXPECT_THAT(pdf, Contains("Izlietoto materiālu attiecība 02.01.2020-02.01.2020"));
}

}  // namespace
