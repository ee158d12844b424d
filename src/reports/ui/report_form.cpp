#include "reports/ui/report_form.h"

#include "common/main_form_dati.h"
#include "common/texts.h"
#include "platform/report/report_output.h"
#include "platform/report/ui/preview_window.h"
#include "platform/seat/clock.h"
#include "reports/report_period.h"

namespace {

const TextStyle kSmall{.points = 8};
constexpr double kHalf = 95_mm;

Band PageHeaderBand(double width) {
  Cell company = Label({}, 0, kHalf);
  company.name = "shISIORGNOS";
  company.style.points = 10;
  company.onPrint = [](const BandPrint&, QString& text) { text = MainFormDati->CompanyName; };
  Cell printed{.name = "QRSysData1",
               .shows = Cell::Shows::PrintedAt,
               .left = width - kHalf,
               .width = kHalf,
               .text = "Drukāts : ",
               .alignment = Qt::AlignRight,
               .style = kSmall};
  Cell page = printed;
  page.name = "QRSysData2";
  page.shows = Cell::Shows::PageNumber;
  page.text = "Lappuse : ";
  page.top = 4_mm;
  Cell title = Label({}, 0, width, Qt::AlignHCenter);
  title.name = "lbHeader";
  title.top = 9_mm;
  title.style = {.points = 12, .bold = true};
  title.stretches = true;
  return {.name = "PageHeaderBand1", .height = 16_mm, .cells = {company, printed, page, title}};
}

Band SummaryBand() { return {.name = "SummaryBand1", .height = 2_mm, .lineAbove = 0.5_mm}; }

}  // namespace

ReportForm::ReportForm(QObject* owner, ReportSpec spec) : QObject(owner), spec_(std::move(spec)) {}

ReportForm::~ReportForm() = default;

void ReportForm::Preview(QWidget* window) { ::Preview(run(), window); }

void ReportForm::ExportPdf(const QString& path) { SavePdf(run(), path); }

ReportLayout ReportForm::run() {
  if (!report_) build();
  if (report_->pageHeader) report_->pageHeader->cell("lbHeader").text = heading();
  if (report_->title) {
    // The title band holds a caption and a selection for each line.
    const TitleLines lines = titleLines();
    for (size_t line = 0; line < lines.size(); ++line) {
      report_->title->cells[2 * line].text = lines[line].first;
      report_->title->cells[2 * line + 1].text = lines[line].second;
    }
  }
  prepare();
  const std::vector<Record> rows = fetch();
  if (!nameField_.isEmpty()) name_ = rows.empty() ? QString{} : rows.front()[nameField_].toText();
  start(rows);
  PrintedRows = 0;

  struct Closing {
    std::unique_ptr<TExcelExport>& sheet;
    ~Closing() { sheet.reset(); }  // the copy is complete, whatever ends the run
  } closing{sheet_};
  if (!spec_.sheetFile.isEmpty()) {
    sheet_ = std::make_unique<TExcelExport>(spec_.sheetFile);
    for (const Column& column : spec_.columns) {
      if (!column.sheet.name.isEmpty()) sheet_->AddColumn(column.sheet.name, column.sheet.type);
    }
  }
  return LayOut(*report_, rows, Now());
}

void ReportForm::build() {
  Report& report = report_.emplace();
  report.caption = spec_.caption.isEmpty() ? spec_.title.trimmed() : spec_.caption;
  report.page.orientation = spec_.orientation;
  report.pageHeader = PageHeaderBand(report.page.width());
  if (const TitleLines lines = titleLines(); !lines.empty()) {
    Band& title = report.title.emplace(Band{.name = "TitleBand1", .height = 5_mm});
    double top = 1_mm;
    for (size_t line = 0; line < lines.size(); ++line) {
      Cell caption = Label({}, 0, 45_mm);
      Cell chosen = Label({}, 45_mm, report.page.width() - 45_mm);
      for (Cell* cell : {&caption, &chosen}) {
        cell->top = top;
        cell->style.points = 10;
      }
      chosen.stretches = true;
      top += 5_mm;
      title.cells.push_back(std::move(caption));
      title.cells.push_back(std::move(chosen));
    }
  }
  report.columnHeader = ColumnHeaderBand(spec_.columns);
  report.detail = DetailBand(spec_.columns);
  report.summary = SummaryBand();
  shape(report);

  report.detail.beforePrint = [this, own = std::move(report.detail.beforePrint)](BandPrint& print) {
    if (own && !own(print)) return false;
    copyRow(print.row());
    print.band().paint(++PrintedRows % 2 == 1 ? QColor{Qt::white} : kShadedRow);
    return true;
  };
}

void ReportForm::headPagesWith(Report& report, const QString& field, double points) {
  constexpr double kSide = 55_mm;
  nameField_ = field;
  Band& header = *report.pageHeader;
  const double width = report.page.width();
  header.cell("shISIORGNOS").width = kSide;
  for (const auto* name : {"QRSysData1", "QRSysData2"}) {
    header.cell(name).left = width - kSide;
    header.cell(name).width = kSide;
  }
  Cell& heading = header.cell("lbHeader");
  heading.left = kSide;
  heading.width = width - 2 * kSide;
  heading.top = 0;
  heading.style = {.points = points, .bold = true};
  heading.onPrint = [this](const BandPrint&, QString& text) { text = name_; };
}

QString ReportForm::heading() const {
  return spec_.hasPeriod ? spec_.title + PeriodText(PeriodFrom, PeriodTo) : spec_.title;
}

std::pair<QString, Params> ReportForm::statement() const {
  Params all = spec_.hasPeriod ? PeriodParams(PeriodFrom, PeriodTo) : Params{};
  std::ranges::move(params(), std::back_inserter(all));
  return {spec_.select + JoinConditions(conditions()) + tail(), all};
}

std::vector<Record> ReportForm::fetch() {
  const auto [sql, all] = statement();
  Dataset rows{Db()};
  for (auto& [name, formula] : calculations()) rows.addCalculated(name, std::move(formula));
  rows.open(sql, all);
  rows.fetchAll();
  std::vector<Record> fetched;
  fetched.reserve(static_cast<size_t>(rows.rowCount()));
  for (int row = 0; row < rows.rowCount(); ++row) fetched.push_back(rows.row(row));
  return fetched;
}

void ReportForm::copyRow(const Record& row) {
  if (!sheet_) return;
  for (const Column& column : spec_.columns) {
    if (column.sheet.name.isEmpty()) continue;
    sheet_->SetValue(column.sheet.name, SheetText(row[column.field], column.sheet.type));
  }
  sheet_->InsertLine();
}
