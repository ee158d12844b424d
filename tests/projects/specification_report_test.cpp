#include "projects/ui/specification_report.h"

#include "support/read_back.h"
#include "support/report_files.h"
#include "support/window_test.h"

namespace {

/// The sample shop's project P-102, whose rows for "Ārsienas panelis" are agreed.
class SpecificationReport : public WindowTest {
 protected:
  SpecificationReport() : WindowTest(Shop::Sample) {
    report.ProjectIsn = 102;
    report.SpecProductIsn = 401;
  }

  static QStringList detailShades(const ReportLayout& layout) {
    QStringList shades;
    for (const auto& page : layout.pages) {
      for (const PlacedBand& placed : page) {
        if (placed.band.name == "bndDatuRinda") shades << placed.band.inks.front().color.name();
        if (placed.band.name == "QRGroup1") shades << "|";
      }
    }
    return shades;
  }

  QStringList sheet() { return SheetRows(inFolder("Specifikacija.XLSX")); }

  TPrSpecifikacija report{owner()};
};

TEST_F(SpecificationReport, PrintsTheProductsRowsByPlaceAndCopiesThem) {
  insert("O_ZQ_SPEC", {{"ISZQPASUTHD", 102},
                       {"ISPRODUKTS", 401},
                       {"ISPRECE", 301},
                       {"ISKLIENT", 111},
                       {"VIETA", "Fasāde"},
                       {"DAUDZUMS", 2.5},
                       {"PAPILDUS1", "Lete"},
                       {"PAPILDUS2", "Nr. 7"}});
  insert("O_ZQ_SPEC", {{"ISZQPASUTHD", 102},
                       {"ISPRODUKTS", 402},
                       {"ISPRECE", 305},
                       {"ISKLIENT", 112},
                       {"VIETA", "Citur"},
                       {"DAUDZUMS", 1}});
  insert("O_ZQ_SPEC", {{"ISZQPASUTHD", 103},
                       {"ISPRODUKTS", 401},
                       {"ISPRECE", 305},
                       {"ISKLIENT", 112},
                       {"VIETA", "Citur"},
                       {"DAUDZUMS", 1}});
  const ReportLayout layout = report.run();
  EXPECT_THAT(detailShades(layout),
              ElementsAre("|", "#ffffff", "#a8a8a8", "#ffffff", "|", "#ffffff", "#a8a8a8"));

  const QString pdf = PdfText(KeepPdf(layout, "Specifikacija"));
  EXPECT_THAT(
      pdf.simplified(),
      testing::AllOf(Has("SIA \"Kalvu koka mājas\""), Has("Ārsienas panelis"),
                     Has("Drukāts : 18.03.2026 9:00:00"), Has("Lappuse : 1"),
                     Has("Darbs, atrašanās vieta"), Has("Daudzums, mērvien."), Has("Fasāde"),
                     Has("Karkass"), Has("2,5 m Nē"), Has("60 m Jā"), Not(Has("Citur"))));

  EXPECT_THAT(
      sheet(),
      ElementsAre(R"(["PRODUKTS","VIETA","PR_GRUPA","SPECIFIKACIJA","MERVIENIBA","DAUDZUMS",)"
                  R"("SASKANOTS","PIEGADATAJS","PAPILDUS1","PAPILDUS2"])",
                  R"(["Ārsienas panelis","Fasāde","Izolācija","Akmens vate 200 mm","m2",)"
                  R"(120,1,"Siltuma nams, SIA"])",
                  R"(["Ārsienas panelis","Fasāde","Kokmateriāli","Apdares dēlis 21x145",)"
                  R"("m2",100,1,"Kurzemes kokzāģētava, SIA"])",
                  R"(["Ārsienas panelis","Fasāde","Kokmateriāli","Brusa C24 45x195","m",)"
                  R"(2.5,0,"Kurzemes kokzāģētava, SIA","Lete","Nr. 7"])",
                  Has("Brusa"), Has("OSB")));
}

TEST_F(SpecificationReport, WithoutRowsItPrintsItsHeadingsAndNoName) {
  report.SpecProductIsn = 0;
  const ReportLayout layout = report.run();
  EXPECT_THAT(detailShades(layout), IsEmpty());
  const QString pdf = PdfText(KeepPdf(layout, "Specifikacija-empty"));
  EXPECT_THAT(
      pdf, testing::AllOf(Has("Specifikācija"), Has("Piegādātājs"), Not(Has("Ārsienas panelis"))));
  EXPECT_EQ(sheet().size(), 1);
}

}  // namespace
