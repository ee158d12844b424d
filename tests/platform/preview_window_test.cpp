#include "platform/report/ui/preview_window.h"

#include <QFile>
#include <QPrinter>

#include "support/person.h"
#include "support/read_back.h"
#include "support/seat_test.h"

namespace {

/// Three pages of numbered rows.
ReportLayout ThreePages() {
  Report report{.caption = "Rindas"};
  report.pageHeader = Band{.cells = {Label("Ozols, SIA", 0, 80_mm),
                                     {.shows = Cell::Shows::PageNumber,
                                      .left = 150_mm,
                                      .width = 40_mm,
                                      .text = "Lappuse : ",
                                      .alignment = Qt::AlignRight}}};
  report.detail.height = 20_mm;
  report.detail.cells = {Data("NR", 0, 30_mm)};
  const auto fields = std::make_shared<FieldList>(FieldList{{.name = "NR"}});
  std::vector<Record> rows;
  for (int row = 1; row <= 30; ++row) rows.emplace_back(fields, std::vector<Value>{row});
  return LayOut(report, rows, MakeDay(2026, 3, 18) + 9h);
}

class Previewing : public SeatTest, public Person {};

TEST_F(Previewing, PagesZoomsAndSavesAsPdfOrSheet) {
  PreviewWindow preview{nullptr, ThreePages()};
  use(preview);
  EXPECT_TRUE(preview.isMaximized());
  const double pageWidth = preview.zoom();
  EXPECT_GT(pageWidth * 210, control("sbLapa").width() * 0.8);
  snap();

  EXPECT_EQ(text("lbLappuse"), "1 / 3");
  EXPECT_FALSE(isEnabled("btIepriekseja"));
  click("btNakama");
  EXPECT_EQ(text("lbLappuse"), "2 / 3");
  click("btPedeja");
  EXPECT_EQ(text("lbLappuse"), "3 / 3");
  EXPECT_FALSE(isEnabled("btNakama"));
  click("btPirma");
  EXPECT_EQ(text("lbLappuse"), "1 / 3");

  click("btTuvinat");
  EXPECT_GT(preview.zoom(), pageWidth);
  click("btVisaLapa");
  EXPECT_LT(preview.zoom(), pageWidth);
  click("btLapasPlatums");
  EXPECT_EQ(preview.zoom(), pageWidth);

  answerWith(inFolder("rindas"));
  click("btSaglabat");
  EXPECT_EQ(PdfPageCount(inFolder("rindas.pdf")), 3);
  answerWith(inFolder("rindas.xlsx"));
  click("btSaglabat");
  EXPECT_EQ(SheetRows(inFolder("rindas.xlsx")).size(), 30);
  EXPECT_THAT(questions(),
              ElementsAre("PDF (*.pdf);;Excel (*.xlsx)", "PDF (*.pdf);;Excel (*.xlsx)"));
}

TEST_F(Previewing, ANameTypedWithoutItsSuffixIsAskedAboutAsTheFileItBecomes) {
  PreviewWindow preview{nullptr, ThreePages()};
  use(preview);
  const QString kept = writeFile("rindas.pdf", "vecais");
  answerWith(inFolder("rindas"));
  answerNo();
  click("btSaglabat");
  QFile old{kept};
  EXPECT_TRUE(old.open(QFile::ReadOnly) && old.readAll() == "vecais");
  answerWith(inFolder("rindas"));
  answerYes();
  click("btSaglabat");
  EXPECT_EQ(PdfPageCount(kept), 3);
  EXPECT_THAT(questions(),
              ElementsAre(Has("*.pdf"), Has("rindas.pdf"), Has("*.pdf"), Has("rindas.pdf")));
}

TEST_F(Previewing, PrintsEveryPageOfTheSameLayout) {
  PreviewWindow preview{nullptr, ThreePages()};
  QPrinter printer{QPrinter::HighResolution};
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(inFolder("drukāts.pdf"));
  preview.printOn(printer);
  const QString printed = PdfText(inFolder("drukāts.pdf"));
  EXPECT_EQ(printed.count('\f'), 3);
  EXPECT_THAT(printed, Has("Lappuse : 3"));
}

TEST_F(Previewing, APreviewWaitsUntilItIsClosed) {
  inNextDialog([this] {
    click("btNakama");
    EXPECT_EQ(text("lbLappuse"), "2 / 3");
    click("btAizvert");
  });
  Preview(ThreePages());
}

}  // namespace
