// What laying out, copying and printing a report costs on the large shop, and what each standard
// report costs, run as the launcher runs it for last month and saved as PDF.

#include <QTemporaryDir>

#include "common/dates.h"
#include "export/excel_export.h"
#include "platform/report/report_output.h"
#include "platform/seat/clock.h"
#include "reports/ui/darba_apmaksa.h"
#include "reports/ui/darba_kavejuma_iemesls.h"
#include "reports/ui/darbin_produktiv_salidzin.h"
#include "reports/ui/darbinieku_nostradatais_laiks.h"
#include "reports/ui/darbinieku_produktivitate.h"
#include "reports/ui/darbu_apjomu_atlikums.h"
#include "reports/ui/darbu_grupu_plans.h"
#include "reports/ui/dienas_atskaite.h"
#include "reports/ui/izliet_material_attieciba.h"
#include "reports/ui/komandu_produktivitate.h"
#include "reports/ui/kontrole_darbam.h"
#include "reports/ui/laika_paterins_darbam.h"
#include "reports/ui/materialu_apjoms.h"
#include "reports/ui/materialu_aprites_laiks.h"
#include "reports/ui/materialu_nepieciesamiba.h"
#include "reports/ui/paskontrole.h"
#include "reports/ui/produkta_raz_salidzin.h"
#include "reports/ui/report_form.h"
#include "reports/ui/transportesanas_atskaite.h"
#include "support/shop_benchmark.h"

namespace {

const std::vector<Column> kColumns{
    {.field = "DARBINIEKS", .heading = "Darbinieks", .width = 80_mm, .sheet = Text("DARBINIEKS")},
    {.field = "TIME_START", .heading = "Sākums", .width = 40_mm, .sheet = Text("Sakums")},
    {.field = "STUNDAS",
     .heading = "Stundas",
     .width = 30_mm,
     .mask = "0.00",
     .sheet = Number("Stundas")},
};

/// The hours of every worker in three years of time records, one row each.
class HoursWorked : public ReportForm {
 public:
  HoursWorked()
      : ReportForm(
            nullptr,
            {.title = "Nostrādātās stundas ",
             .select = "SELECT N_AGENTS.GNOS DARBINIEKS, MIN(O_ZQ_TIME.TIME_START) TIME_START, "
                       "SUM((O_ZQ_TIME.TIME_END - O_ZQ_TIME.TIME_START) * 24) STUNDAS "
                       "FROM O_ZQ_TIME JOIN N_AGENTS ON N_AGENTS.ISN = O_ZQ_TIME.ISAGENTS "
                       "WHERE O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ ",
             .tail = " GROUP BY N_AGENTS.GNOS ORDER BY N_AGENTS.GNOS",
             .columns = kColumns,
             .sheetFile = "NostradatasStundas.XLSX"}) {
    PeriodFrom = Today() - Days{3 * 366};
    PeriodTo = Today();
  }
};

/// The standard reports, each by its class, as the launcher makes them with nothing chosen.
template <class Form>
std::pair<const char*, std::function<std::unique_ptr<ReportForm>()>> Standard(const char* name) {
  return {name, [] { return std::make_unique<Form>(nullptr); }};
}

const std::vector<std::pair<const char*, std::function<std::unique_ptr<ReportForm>()>>>
    kStandardReports{
        Standard<TPrDarbaApmaksa>("TPrDarbaApmaksa"),
        Standard<TPrDarbaKavejumaIemesls>("TPrDarbaKavejumaIemesls"),
        Standard<TPrDarbiniekuNostradataisLaiks>("TPrDarbiniekuNostradataisLaiks"),
        Standard<TPrDarbiniekuProduktivitate>("TPrDarbiniekuProduktivitate"),
        Standard<TPrKomanduProduktivitate>("TPrKomanduProduktivitate"),
        Standard<TPrDarbuApjomuAtlikums>("TPrDarbuApjomuAtlikums"),
        Standard<TPrDarbuGrupuPlans>("TPrDarbuGrupuPlans"),
        Standard<TPrIzlietMaterialAttieciba>("TPrIzlietMaterialAttieciba"),
        Standard<TPrDienasAtskaite>("TPrDienasAtskaite"),
        Standard<TPrKontroleDarbam>("TPrKontroleDarbam"),
        Standard<TPrLaikaPaterinsDarbam>("TPrLaikaPaterinsDarbam"),
        Standard<TPrMaterialuApjoms>("TPrMaterialuApjoms"),
        Standard<TPrMaterialuApritesLaiks>("TPrMaterialuApritesLaiks"),
        Standard<TPrMaterialuNepieciesamiba>("TPrMaterialuNepieciesamiba"),
        Standard<TPrPaskontrole>("TPrPaskontrole"),
        Standard<TPrProduktaRazSalidzin>("TPrProduktaRazSalidzin"),
        Standard<TPrTransportesanasAtskaite>("TPrTransportesanasAtskaite"),
    };

/// What the report's run is made of: its statements alone (what it reads beside its rows, and
/// its rows), and the engine laying out, printing to PDF and copying into a spreadsheet file the
/// same rows.
double PartsMs(ReportForm& report, const QTemporaryDir& folder) {
  const double statement = MedianMs(
      [&] {
        report.prepare();
        const auto [sql, params] = report.statement();
        Db().rows(sql, params);
      },
      3);
  const std::vector<Record> rows = report.fetch();
  std::vector<Column> columns;
  for (const Column& column : report.spec().columns) {
    if (rows.empty() || rows.front().has(column.field)) columns.push_back(column);
  }
  Report plain;
  plain.columnHeader = ColumnHeaderBand(columns);
  plain.detail = DetailBand(columns);
  ReportLayout layout;
  const double layOut = MedianMs([&] { layout = LayOut(plain, rows, Now()); }, 3);
  const double pdf = MedianMs([&] { SavePdf(layout, folder.filePath("parts.pdf")); }, 3);
  const double sheet = MedianMs(
      [&] {
        TExcelExport file{folder.filePath("parts.XLSX")};
        for (const Column& column : columns) {
          if (!column.sheet.name.isEmpty()) file.AddColumn(column.sheet.name, column.sheet.type);
        }
        for (const Record& row : rows) {
          for (const Column& column : columns) {
            if (column.sheet.name.isEmpty()) continue;
            file.SetValue(column.sheet.name, SheetText(row[column.field], column.sheet.type));
          }
          file.InsertLine();
        }
      },
      3);
  return statement + layOut + pdf + sheet;
}

/// For each standard report: "<class>.ms", and "<class>.vs_parts", its run against its parts; and
/// the most that any of them takes, "statements" and "peak_mb".
void MeasureStandardReports(Figures& figures) {
  const Moment lastMonth = FirstDayOfMonth(FirstDayOfMonth(Today()) - Days{1});
  const QTemporaryDir folder;
  double statements = 0;
  double peak = 0;
  for (const auto& [reportName, make] : kStandardReports) {
    const char* const name = reportName;  // clang cannot yet capture a structured binding
    const std::unique_ptr<ReportForm> report = make();
    report->PeriodFrom = lastMonth;
    report->PeriodTo = LastDayOfMonth(lastMonth);
    const auto toPdf = [&] { report->ExportPdf(folder.filePath(QString{name} + ".pdf")); };
    statements = std::max<double>(statements, CountStatements(toPdf));
    peak = std::max(peak, PeakMb(toPdf));
    const double run = MedianMs(toPdf);
    figures[std::string{name} + ".ms"] = run;
    figures[std::string{name} + ".vs_parts"] = run / PartsMs(*report, folder);
  }
  // The productivity comparison is a grid, which reads the last 30 days.
  QWidget owner;
  TDarbinProduktivSalidzin& comparison = Ensure(DarbinProduktivSalidzin, &owner);
  const auto refresh = [&] { comparison.RefreshComparison(); };
  statements = std::max<double>(statements, CountStatements(refresh));
  peak = std::max(peak, PeakMb(refresh));
  figures["TDarbinProduktivSalidzin.ms"] = MedianMs(refresh);
  figures["statements"] = statements;
  figures["peak_mb"] = peak;
}

}  // namespace

SHOP_BENCHMARK(reports) {
  MeasureStandardReports(figures);

  const std::vector<Record> rows = Db().rows(
      "SELECT FIRST 10000 N_AGENTS.GNOS DARBINIEKS, O_ZQ_TIME.TIME_START, "
      "(O_ZQ_TIME.TIME_END - O_ZQ_TIME.TIME_START) * 24 STUNDAS "
      "FROM O_ZQ_TIME JOIN N_AGENTS ON N_AGENTS.ISN = O_ZQ_TIME.ISAGENTS");
  Report report;
  report.columnHeader = ColumnHeaderBand(kColumns);
  report.detail = DetailBand(kColumns);
  ReportLayout layout;
  figures["layout_10k_rows_ms"] = MedianMs([&] { layout = LayOut(report, rows, Now()); });
  figures["layout_10k_rows_pages"] = layout.pageCount();

  const QTemporaryDir folder;
  figures["pdf_10k_rows_ms"] = MedianMs([&] { SavePdf(layout, folder.filePath("rindas.pdf")); });
  figures["sheet_of_layout_10k_rows_ms"] =
      MedianMs([&] { SaveSheet(layout, folder.filePath("rindas.xlsx")); });

  figures["excel_export_100k_lines_ms"] = MedianMs([&] {
    TExcelExport file{folder.filePath("rindas.XLSX")};
    for (const Column& column : kColumns) file.AddColumn(column.sheet.name, column.sheet.type);
    for (int line = 0; line < 100'000; ++line) {
      const Record& row = rows[static_cast<size_t>(line) % rows.size()];
      for (const Column& column : kColumns) {
        file.SetValue(column.sheet.name, SheetText(row[column.field], column.sheet.type));
      }
      file.InsertLine();
    }
  });

  HoursWorked hours;
  figures["hours_report_run_ms"] = MedianMs([&] { hours.run(); });
  figures["hours_report_query_alone_ms"] = MedianMs([&] {
    Db().rows(
        "SELECT N_AGENTS.GNOS, SUM((O_ZQ_TIME.TIME_END - O_ZQ_TIME.TIME_START) * 24) "
        "FROM O_ZQ_TIME JOIN N_AGENTS ON N_AGENTS.ISN = O_ZQ_TIME.ISAGENTS "
        "WHERE O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY N_AGENTS.GNOS",
        {{"DAT_NO", hours.PeriodFrom}, {"DAT_LIDZ", hours.PeriodTo + Days{1} - 1ms}});
  });
  figures["hours_report_statements"] = CountStatements([&] { hours.run(); });
}
