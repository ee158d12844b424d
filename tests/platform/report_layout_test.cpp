#include "platform/report/report_layout.h"

#include <QBuffer>
#include <QFile>

#include "platform/report/report_output.h"
#include "platform/report/text_metrics.h"
#include "support/read_back.h"
#include "support/report_files.h"
#include "support/seat_test.h"

namespace {

/// Rows of a team's name, a worker's name and hours.
std::vector<Record> Rows(const std::vector<std::tuple<QString, QString, double>>& rows) {
  const auto fields =
      std::make_shared<FieldList>(FieldList{{.name = "KOMANDA", .type = Value::Type::Text},
                                            {.name = "DARBINIEKS", .type = Value::Type::Text},
                                            {.name = "STUNDAS", .type = Value::Type::Number}});
  std::vector<Record> records;
  records.reserve(rows.size());
  for (const auto& [team, worker, hours] : rows)
    records.emplace_back(fields, std::vector<Value>{team, worker, hours});
  return records;
}

/// A report of hours by team, with every kind of band.
Report HoursByTeam() {
  Report report{.caption = "Nostrādātās stundas"};
  report.pageHeader = Band{.name = "PageHeaderBand1",
                           .height = 10_mm,
                           .cells = {Label("Ozols, SIA", 0, 80_mm),
                                     {.shows = Cell::Shows::PageNumber,
                                      .left = 150_mm,
                                      .width = 40_mm,
                                      .text = "Lappuse : "}}};
  report.title = Band{.name = "TitleBand1", .cells = {Label("Darbinieki: visi", 0, 100_mm)}};
  report.columnHeader = Band{
      .name = "QRBand3", .cells = {Label("Darbinieks", 0, 60_mm), Label("Stundas", 60_mm, 30_mm)}};
  report.groups.push_back(
      {.key = ByField("KOMANDA"),
       .header = {.name = "bndGrupa", .cells = {Data("KOMANDA", 0, 60_mm)}},
       .footer = Band{.name = "bndGrupasBeigas",
                      .cells = {Data("KOMANDA", 0, 60_mm), Sum("STUNDAS", 60_mm, 30_mm, "0.0")}}});
  report.groups.back().footer->cells.back().name = "GroupHours";
  report.detail.cells = {Data("DARBINIEKS", 0, 60_mm), Data("STUNDAS", 60_mm, 30_mm, "0.0")};
  report.summary =
      Band{.name = "SummaryBand1",
           .cells = {Label("Kopā :", 0, 60_mm), Sum("STUNDAS", 60_mm, 30_mm, "0.0")},
           .children = {Band{.name = "ChildBand1", .cells = {Label("Paraksts", 0, 60_mm)}}}};
  return report;
}

/// Each band as "name: its texts", page by page; page headers as "-- page texts".
QStringList Transcript(const ReportLayout& layout) {
  QStringList lines;
  for (const auto& page : layout.pages) {
    for (const PlacedBand& placed : page) {
      QStringList texts;
      for (const Ink& ink : placed.band.inks) {
        if (ink.kind == Ink::Kind::Text) texts << ink.lines.join('/');
      }
      const bool header = placed.band.kind == PrintedBand::Kind::PageHeader;
      lines << (header ? "-- " : placed.band.name + ": ") + texts.join('|');
    }
  }
  return lines;
}

const Moment kPrinted = MakeDay(2026, 3, 18) + 9h;

TEST(ReportLayout, BandsPrintInOrderWithGroupsSumsHooksAndSkippedRows) {
  Report report = HoursByTeam();
  report.detail.beforePrint = [](BandPrint& print) { return print.row()["STUNDAS"] != 0.0; };
  report.detail.cell("DARBINIEKS").onPrint = [](const BandPrint& print, QString& text) {
    if (print.row()["STUNDAS"].toDouble() > 8) text += " *";
  };
  QStringList footerSums;
  report.groups[0].footer->afterPrint = [&](BandPrint& print) {
    footerSums << QString::number(print.sum("GroupHours"));
  };
  const auto rows = Rows({{"Zāģētāji", "Anna", 8},
                          {"Zāģētāji", "Pēteris", 0},
                          {"Zāģētāji", "Ēriks", 9.5},
                          {"Jumiķi", "Līga", 4}});
  const ReportLayout layout = LayOut(report, rows, kPrinted);
  EXPECT_THAT(
      Transcript(layout),
      ElementsAre("-- Ozols, SIA|Lappuse : 1", "TitleBand1: Darbinieki: visi",
                  "QRBand3: Darbinieks|Stundas", "bndGrupa: Zāģētāji", "bndDatuRinda: Anna|8,0",
                  "bndDatuRinda: Ēriks *|9,5", "bndGrupasBeigas: Zāģētāji|17,5", "bndGrupa: Jumiķi",
                  "bndDatuRinda: Līga|4,0", "bndGrupasBeigas: Jumiķi|4,0",
                  "SummaryBand1: Kopā :|21,5", "ChildBand1: Paraksts"));
  EXPECT_THAT(footerSums, ElementsAre("17.5", "4"));
  KeepPdf(layout, "ReportLayout-groups");
}

TEST(ReportLayout, WithoutRowsItPrintsWhatDoesNotNeedThemUnlessToldNotTo) {
  Report report = HoursByTeam();
  EXPECT_THAT(Transcript(LayOut(report, {}, kPrinted)),
              ElementsAre("-- Ozols, SIA|Lappuse : 1", "TitleBand1: Darbinieki: visi",
                          "QRBand3: Darbinieks|Stundas", "SummaryBand1: Kopā :|0,0",
                          "ChildBand1: Paraksts"));
  report.printIfEmpty = false;
  EXPECT_EQ(LayOut(report, {}, kPrinted).pageCount(), 0);
}

TEST(ReportLayout, PagesRepeatTheirHeadersAndLandscapeHoldsFewerRows) {
  std::vector<std::tuple<QString, QString, double>> many;
  for (int row = 1; row <= 60; ++row) many.emplace_back("Zāģētāji", QString::number(row), 1);
  for (const auto orientation : {Orientation::Portrait, Orientation::Landscape}) {
    Report report = HoursByTeam();
    report.page.orientation = orientation;
    report.detail.height = 10_mm;
    const ReportLayout layout = LayOut(report, Rows(many), kPrinted);
    // The first page: header 10, title 5, column header 5, group header 5, then the rows.
    const int firstPage = static_cast<int>((report.page.height() - 25) / 10);
    const QStringList lines = Transcript(layout);
    const qsizetype secondPage = lines.indexOf("-- Ozols, SIA|Lappuse : 2");
    ASSERT_GT(secondPage, 0);
    EXPECT_EQ(lines[secondPage - 1], "bndDatuRinda: " + QString::number(firstPage) + "|1,0");
    EXPECT_EQ(lines[secondPage + 1], "QRBand3: Darbinieks|Stundas");
    EXPECT_EQ(lines.count("QRBand3: Darbinieks|Stundas"), layout.pageCount());
    EXPECT_EQ(layout.pageCount(), orientation == Orientation::Portrait ? 3 : 4);
  }
}

TEST(ReportLayout, StretchingTextMakesItsBandTaller) {
  Report report = HoursByTeam();
  Cell& name = report.detail.cell("DARBINIEKS");
  name.stretches = true;
  const ReportLayout layout = LayOut(
      report, Rows({{"Zāģētāji", "Anna\nBerta\nCēzars", 1}, {"Zāģētāji", "Dace", 1}}), kPrinted);
  std::vector<double> heights;
  for (const PlacedBand& placed : layout.pages[0]) {
    if (placed.band.name == "bndDatuRinda") heights.push_back(placed.band.height);
  }
  EXPECT_THAT(heights, ElementsAre(std::max(3 * LineHeight(name.style), report.detail.height),
                                   report.detail.height));
}

TEST(ReportLayout, PicturesComeFromBlobsAndFilesAtTheirCellsSizeAndStayWhenAFileIsMissingOrBroken) {
  QImage red{4, 4, QImage::Format_RGB32};
  red.fill(Qt::red);
  QByteArray png;
  QBuffer buffer{&png};
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  const QTemporaryDir folder;
  QImage blue = red;
  blue.fill(Qt::blue);
  blue.save(folder.filePath("zils.png"));
  QFile broken{folder.filePath("bojats.png")};
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("nav bilde");
  broken.close();

  const auto fields = std::make_shared<FieldList>(FieldList{{.name = "BILDE"}});
  const std::vector<Record> rows{{fields, {png}},
                                 {fields, {folder.filePath("zils.png")}},
                                 {fields, {folder.filePath("nav.png")}},
                                 {fields, {folder.filePath("bojats.png")}}};
  Report report;
  report.detail.cells = {{.name = "QRImage1", .shows = Cell::Shows::Picture, .field = "BILDE"}};
  std::vector<QRgb> shown;
  std::vector<QSize> sizes;
  const ReportLayout layout = LayOut(report, rows, kPrinted);
  for (const PlacedBand& placed : layout.pages[0]) {
    for (const Ink& ink : placed.band.inks) {
      shown.push_back(ink.picture.pixel(0, 0));
      sizes.push_back(ink.picture.size());
    }
  }
  EXPECT_THAT(shown, ElementsAre(QColor{Qt::red}.rgb(), QColor{Qt::blue}.rgb(),
                                 QColor{Qt::blue}.rgb(), QColor{Qt::blue}.rgb()));
  // Read at the cell's 20 by 4.5 mm, at eight dots to the millimetre, and not at their own size.
  EXPECT_THAT(sizes, testing::Each(QSize{160, 36}));
}

TEST(ReportLayout, PdfAndSheetComeFromTheLayout) {
  Report report = HoursByTeam();
  report.detail.cell("DARBINIEKS").onPrint = [](const BandPrint&, QString& text) { text += " €"; };
  const ReportLayout layout = LayOut(
      report, Rows({{"Zāģētāji", "Ārija Ķēniņa", 8}, {"Zāģētāji", "Žanis Šņore", 1.25}}), kPrinted);
  const QString pdf = KeepPdf(layout, "ReportLayout-letters");
  EXPECT_THAT(PdfText(pdf),
              testing::AllOf(Has("Ārija Ķēniņa €"), Has("Žanis Šņore €"), Has("Kopā :")));

  const QTemporaryDir folder;
  SaveSheet(layout, folder.filePath("stundas.xlsx"));
  EXPECT_THAT(SheetRows(folder.filePath("stundas.xlsx")),
              ElementsAre(R"(["Darbinieki: visi"])", R"(["Darbinieks","Stundas"])",
                          R"(["Zāģētāji"])", R"(["Ārija Ķēniņa €",8])", R"(["Žanis Šņore €",1.25])",
                          R"(["Zāģētāji",9.25])", R"(["Kopā :",9.25])", R"(["Paraksts"])"));
  EXPECT_THAT(FailureOf([&] { SavePdf(layout, folder.filePath("nav/x.pdf")); }), Has("nevar"));
}

}  // namespace
