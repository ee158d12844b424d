#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "reports/ui/product_qr_label.h"
#include "reports/ui/production_costs.h"
#include "support/read_back.h"
#include "support/report_files.h"
#include "support/window_test.h"

namespace {

/// The texts that a band printed, each time it printed, its cells joined by "|".
QStringList Printed(const ReportLayout& layout, const QString& band) {
  QStringList lines;
  for (const auto& page : layout.pages) {
    for (const PlacedBand& placed : page) {
      if (placed.band.name != band) continue;
      QStringList cells;
      for (const Ink& ink : placed.band.inks) {
        if (ink.kind == Ink::Kind::Text) cells << ink.lines.join(' ');
      }
      lines << cells.join('|');
    }
  }
  return lines;
}

/// The sample shop's product 107, "Pārseguma panelis" for project P-102 "Ģimenes māja "Liepas""
/// of Bērziņa Ilze.
class ProductQrLabel : public WindowTest {
 protected:
  ProductQrLabel() : WindowTest(Shop::Sample) { label.ProductIsn = 107; }

  TPrQRProdukts label{owner()};
};

TEST_F(ProductQrLabel, TheCodeNamesTheProductInPlainLettersAndTheLinesKeepTheirOwn) {
  Db().execute("UPDATE O_ZQ_PRODUKTS SET ADRESE = 'Ūdens iela 5/7, Юрмала' WHERE ISN = 107");
  QByteArray logo;
  QBuffer file{&logo};
  QImage image{40, 20, QImage::Format_RGB32};
  image.fill(Qt::darkGreen);
  image.save(&file, "PNG");
  Db().execute("UPDATE N_ISI SET ISILOGO = :LOGO", {{"LOGO", logo}});

  const ReportLayout layout = label.run();
  const QString pdf = KeepPdf(layout, "ProduktaQRKods");
  EXPECT_EQ(QrCodeIn(pdf),
            "ID:A403\n"
            "Projekts : Gimenes maja \"Liepas\"\n"
            "Projekta Nr : P-102\n"
            "Produkts : Parseguma panelis\n"
            "Klients : Berzina Ilze\n"
            "Maja : Gimenes maja \"Liepas\"\n"
            "Adrese : Udens iela 5-7, Jrmala\n");
  EXPECT_THAT(Printed(layout, "bndDatuRinda"),
              ElementsAre("Ģimenes māja \"Liepas\"|Pārseguma panelis|"
                          "Maja :Ģimenes māja \"Liepas\"|Ūdens iela 5/7, Юрмала"));
  EXPECT_EQ(layout.pageCount(), 1);
  ASSERT_EQ(layout.pages[0].front().band.name, "TitleBand1");
  EXPECT_EQ(layout.pages[0].front().band.inks.at(0).kind, Ink::Kind::Picture);

  const QImage bitmap{inFolder("QR_Produkts.bmp")};
  EXPECT_FALSE(bitmap.isNull());
  EXPECT_EQ(bitmap.width() % 12, 0);
}

TEST_F(ProductQrLabel, ALinkPlantedAtTheBitmapsNameIsReplacedAndWhatItPointsAtIsLeftAlone) {
  const QString pay = writeFile("algas.txt", "Jānis 1200");
  QFile::link(pay, inFolder("QR_Produkts.bmp"));
  label.run();
  EXPECT_FALSE(QFileInfo{inFolder("QR_Produkts.bmp")}.isSymLink());
  EXPECT_FALSE(QImage{inFolder("QR_Produkts.bmp")}.isNull());
  QFile kept{pay};
  EXPECT_TRUE(kept.open(QFile::ReadOnly) && kept.readAll() == "Jānis 1200");
}

TEST_F(ProductQrLabel, WithoutAHouseTheCodeHasNoHouseLine) {
  Db().execute("UPDATE O_ZQ_PRODUKTS SET GNOS_MAJA = NULL WHERE ISN = 107");
  const ReportLayout layout = label.run();
  const QByteArray code = QrCodeIn(KeepPdf(layout, "ProduktaQRKods-bez-majas"));
  EXPECT_EQ(code.count('\n'), 6);
  EXPECT_FALSE(code.contains("Maja"));
  EXPECT_THAT(Printed(layout, "bndDatuRinda"),
              ElementsAre("Ģimenes māja \"Liepas\"|Pārseguma panelis||Pils iela 12, Sigulda"));
}

TEST_F(ProductQrLabel, NothingPrintsForAProductThatIsGoneOrWhoseCodeCannotBeMade) {
  label.run();
  const QFileInfo first{inFolder("QR_Produkts.bmp")};
  ASSERT_TRUE(first.exists());
  const QDateTime made = first.lastModified();

  label.ProductIsn = 99999;
  EXPECT_EQ(FailureOf([this] { label.run(); }), "Produkts nav atrasts !!!");
  label.ProductIsn = 107;
  Db().execute("UPDATE O_ZQ_PRODUKTS SET ADRESE = '北京' WHERE ISN = 107");
  EXPECT_EQ(FailureOf([this] { label.run(); }), "Nevarēja izveidot QR kodu !!!");
  EXPECT_EQ(QFileInfo{inFolder("QR_Produkts.bmp")}.lastModified(), made);
}

/// The sample shop's product 101, "Ārsienas panelis", whose five works fall into the groups
/// Sagatavošana, Montāža and Apdare.
class ProductionCosts : public WindowTest {
 protected:
  ProductionCosts() : WindowTest(Shop::Sample) { report.ProductIsn = 101; }

  static QStringList shades(const ReportLayout& layout) {
    QStringList found;
    for (const auto& page : layout.pages) {
      for (const PlacedBand& placed : page) {
        if (placed.band.name == "bndDatuRinda") found << placed.band.inks.front().color.name();
        if (placed.band.name == "QRGroup1") found << "|";
      }
    }
    return found;
  }

  TPrRazosanasIzmaksas report{owner()};
};

TEST_F(ProductionCosts, EachWorkCostsItsPayAndItsMaterialsByGroup) {
  // Two equal lines of one material both count.
  insert("O_ZQ_MATERIALI", {{"ISZQDARBI", 1011}, {"ISPRECE", 301}, {"DAUDZUMS", 64}, {"CENA", 4}});
  Db().execute("UPDATE O_ZQ_DARBI SET DARBINIEKU_SK = 0 WHERE ISN = 1015");
  const ReportLayout layout = report.run();
  EXPECT_THAT(shades(layout),
              ElementsAre("|", "#ffffff", "#a8a8a8", "#ffffff", "#a8a8a8", "#ffffff", "|",
                          "#ffffff", "#a8a8a8", "#ffffff", "#a8a8a8", "#ffffff", "#a8a8a8", "|",
                          "#ffffff", "#a8a8a8", "#ffffff"));
  const QStringList rows = Printed(layout, "bndDatuRinda");
  ASSERT_EQ(rows.size(), 14);
  EXPECT_EQ(rows[0], "Apšūšana|Darba spēks|st|2,00|56,00|112,00||");
  EXPECT_EQ(rows[1], "|Apdares dēlis 21x145|m2|24,00|13,00|312,00||");
  EXPECT_EQ(rows[3], "Iepakošana|Darba spēks|st|0,00||42,00||");
  EXPECT_THAT(
      Printed(layout, "bndGrupasBeigas"),
      ElementsAre("Kopā grupai :|494,00|340,00|154,00", "Kopā grupai :|621,50|439,50|182,00",
                  "Kopā grupai :|624,00|512,00|112,00"));
  EXPECT_THAT(Printed(layout, "SummaryBand1"),
              ElementsAre("Kopā atskaitē :|1739,50|1291,50|448,00"));

  const QString pdf = PdfText(KeepPdf(layout, "RazosanasIzmaksas")).simplified();
  EXPECT_THAT(pdf, testing::AllOf(Has("Ārsienas panelis"), Has("SIA \"Kalvu koka mājas\""),
                                  Has("Izmaksu pozīcija"), Has("Darbasp. izmaksas (EUR)"),
                                  Has("Sagatavošana")));

  const QStringList sheet = SheetRows(inFolder("RazosanasIzmaksas.XLSX"));
  ASSERT_EQ(sheet.size(), 15);
  EXPECT_EQ(sheet[0], R"(["PRODUKTS","GRUPA","DARBS","MERVIENIBA","DAUDZUMS","STUNDU_SK",)"
                      R"("SUMMA","CENAPARVIENIBU"])");
  EXPECT_EQ(sheet[1], R"(["Ārsienas panelis","Apdare","Apšūšana","st ",2,8,112,56])");
  EXPECT_EQ(sheet[2], R"(["Ārsienas panelis","Apdare","Apdares dēlis 21x145","m2",24,0,312,13])");
  EXPECT_EQ(sheet[4], R"(["Ārsienas panelis","Apdare","Iepakošana","st ",0,6,42,0])");
}

TEST_F(ProductionCosts, AProductWithoutWorksCostsNothing) {
  report.ProductIsn = insert("O_ZQ_PRODUKTS", {{"ISZQPASUTHD", 104}, {"ISNODALA", 104}});
  const ReportLayout layout = report.run();
  EXPECT_THAT(Printed(layout, "bndDatuRinda"), IsEmpty());
  EXPECT_THAT(Printed(layout, "SummaryBand1"), ElementsAre("Kopā atskaitē :|0,00|0,00|0,00"));
  EXPECT_EQ(SheetRows(inFolder("RazosanasIzmaksas.XLSX")).size(), 1);
}

}  // namespace
