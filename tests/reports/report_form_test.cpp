#include "reports/ui/report_form.h"

#include <QDir>
#include <QRegularExpression>

#include "support/read_back.h"
#include "support/report_files.h"
#include "support/window_test.h"

namespace {

/// A small real report: the hours that each worker has clocked in the period.
class HoursWorked : public ReportForm {
 public:
  explicit HoursWorked(QObject* owner)
      : ReportForm(owner,
                   {.title = "Nostrādātās stundas ",
                    .select = "SELECT N_AGENTS.GNOS DARBINIEKS, COUNT(*) IERAKSTI, "
                              "SUM((O_ZQ_TIME.TIME_END - O_ZQ_TIME.TIME_START) * 24) STUNDAS "
                              "FROM O_ZQ_TIME JOIN N_AGENTS ON N_AGENTS.ISN = O_ZQ_TIME.ISAGENTS "
                              "WHERE O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ ",
                    .tail = " GROUP BY N_AGENTS.GNOS ORDER BY N_AGENTS.GNOS",
                    .columns = {{.field = "DARBINIEKS",
                                 .heading = "Darbinieks",
                                 .width = 100_mm,
                                 .sheet = Text("DARBINIEKS")},
                                {.field = "IERAKSTI",
                                 .heading = "Ieraksti",
                                 .width = 25_mm,
                                 .sheet = Integer("Ieraksti")},
                                {.field = "STUNDAS",
                                 .heading = "Stundas",
                                 .width = 30_mm,
                                 .mask = "0.00",
                                 .sheet = Number("Stundas")},
                                {.field = "Videji",
                                 .heading = "Vidēji ierakstā (h)",
                                 .width = 35_mm,
                                 .mask = "0.00",
                                 .sheet = Number("Vidēji")}},
                    .sheetFile = "NostradatasStundas.XLSX"}) {}

  QString WorkerFilter;
  QString TeamFilter;
  QString DarbiniekiAtlase = "Atlasīti visi";

 private:
  QStringList conditions() const override { return {WorkerFilter, TeamFilter}; }
  TitleLines titleLines() const override { return {{"Darbinieks (-i):", DarbiniekiAtlase}}; }
  Calculations calculations() const override {
    return {{"Videji", [](const Record& row) -> Value {
               if (row["IERAKSTI"].toInt() == 0) return {};
               return row["STUNDAS"].toDouble() / row["IERAKSTI"].toInt();
             }}};
  }
};

class ReportFrame : public WindowTest {
 protected:
  ReportFrame() : WindowTest(Shop::Sample) {
    report.PeriodFrom = At("01.03.2026");
    report.PeriodTo = At("31.03.2026");
  }

  QStringList sheet() { return SheetRows(inFolder("NostradatasStundas.XLSX")); }

  /// The colour of each printed detail row.
  static QStringList shades(const ReportLayout& layout) {
    QStringList colours;
    for (const auto& page : layout.pages) {
      for (const PlacedBand& placed : page) {
        if (placed.band.name == "bndDatuRinda") colours << placed.band.inks.front().color.name();
      }
    }
    return colours;
  }

  HoursWorked report{owner()};
  static constexpr auto kHeader = R"(["DARBINIEKS","IERAKSTI","STUNDAS","VIDĒJI"])";
};

TEST_F(ReportFrame, APreviewRunsTheReportOnceAndCopiesItsRows) {
  QStringList statements;
  inNextDialog([this] {
    snap("HoursWorked");
    EXPECT_EQ(text("lbLappuse"), "1 / 1");
    click("btAizvert");
  });
  statements = statementsOf([this] { report.Preview(); });
  EXPECT_EQ(statements.filter("FROM O_ZQ_TIME").size(), 1);

  const QStringList rows = sheet();
  ASSERT_GT(rows.size(), 2);
  EXPECT_EQ(rows[0], kHeader);
  const QRegularExpression kWorkerRow{R"(^\["Andris Kalniņš",[0-9]+,[0-9.]+,[0-9.]+\]$)"};
  EXPECT_TRUE(kWorkerRow.match(rows[1]).hasMatch()) << rows[1];

  const QString pdf = PdfText(KeepPdf(report.run(), "HoursWorked"));
  EXPECT_THAT(pdf, testing::AllOf(Has("SIA \"Kalvu koka mājas\""),
                                  Has("Nostrādātās stundas 01.03.2026-31.03.2026"),
                                  Has("Drukāts : 18.03.2026 9:00:00"), Has("Lappuse : 1"),
                                  Has("Darbinieks (-i):"), Has("Atlasīti visi"),
                                  Has("Vidēji ierakstā (h)"), Has("Andris Kalniņš")));
}

TEST_F(ReportFrame, APeriodTakesInAllOfItsLastDayAndTheConditionsNarrowIt) {
  const Key worker = insert("N_AGENTS", {{"GNOS", "Ēvalds Jaunais"}});
  const Key other = insert("N_AGENTS", {{"GNOS", "Zigrīda Citāda"}});
  for (const auto& [who, start] :
       std::vector<std::pair<Key, QString>>{{worker, "31.01.2026 23:59:59"},
                                            {worker, "01.02.2026 00:00"},
                                            {worker, "28.02.2026 00:00"},
                                            {worker, "28.02.2026 23:59:59"},
                                            {worker, "01.03.2026 00:00"},
                                            {other, "10.02.2026 08:00"}}) {
    insert("O_ZQ_TIME", {{"ISAGENTS", who},
                         {"ISZQDARBI", 0},
                         {"TIME_START", At(start)},
                         {"TIME_END", At(start) + 30min}});
  }
  report.PeriodFrom = At("01.02.2026");
  report.PeriodTo = At("28.02.2026 15:00");  // the time of day is dropped
  report.run();
  EXPECT_THAT(sheet(), testing::IsSupersetOf(
                           {R"(["Ēvalds Jaunais",3,1.5,0.5])", R"(["Zigrīda Citāda",1,0.5,0.5])"}));

  report.WorkerFilter = QString{" O_ZQ_TIME.ISAGENTS=%1"}.arg(worker);
  const QStringList statements = statementsOf([this] { report.run(); });
  EXPECT_THAT(statements.filter("FROM O_ZQ_TIME"),
              ElementsAre(Has(":DAT_LIDZ  AND  O_ZQ_TIME.ISAGENTS=" + QString::number(worker) +
                              " GROUP BY")));
  EXPECT_THAT(sheet(), ElementsAre(kHeader, Has("Ēvalds Jaunais")));

  report.TeamFilter = " O_ZQ_TIME.ISKOMANDA IN(1,2) ";
  EXPECT_THAT(statementsOf([this] { report.run(); }).filter("FROM O_ZQ_TIME"),
              ElementsAre(Has(" AND  O_ZQ_TIME.ISAGENTS=" + QString::number(worker) +
                              " AND  O_ZQ_TIME.ISKOMANDA IN(1,2)  GROUP BY")));
}

TEST_F(ReportFrame, WithoutRowsItPrintsItsFrameAndTheSheetKeepsOnlyItsHeader) {
  report.run();  // a first run, whose rows the second replaces
  report.PeriodFrom = report.PeriodTo = At("01.01.2020");
  report.DarbiniekiAtlase = "Andris Kalniņš";
  const QString pdf = PdfText(KeepPdf(report.run(), "HoursWorked-empty"));
  EXPECT_THAT(pdf, testing::AllOf(Has("Nostrādātās stundas 01.01.2020-01.01.2020"),
                                  Has("Andris Kalniņš"), Has("Stundas")));
  EXPECT_THAT(sheet(), ElementsAre(kHeader));
}

TEST_F(ReportFrame, RowsAreShadedWhiteAndGreyInTurnFromEveryRun) {
  const QStringList shaded = shades(report.run());
  ASSERT_GE(shaded.size(), 3);
  EXPECT_THAT(shaded.mid(0, 3), ElementsAre("#ffffff", "#a8a8a8", "#ffffff"));
  EXPECT_EQ(shades(report.run()), shaded);
}

TEST_F(ReportFrame, ASheetThatCannotBeReplacedIsReportedOnceAndTheReportStillPrints) {
  QDir{inFolder({})}.mkdir("NostradatasStundas.XLSX");
  const ReportLayout layout = report.run();
  EXPECT_THAT(messages(), ElementsAre(Has("NostradatasStundas.XLSX nevar aizstāt")));
  EXPECT_FALSE(shades(layout).isEmpty());
}

}  // namespace
