#pragma once

// The frame of the standard reports. A report says what it is, and the frame does the rest: the
// page header with the company, the moment of printing and the page number; the title band with
// the selections; the column headings; the detail rows, shaded white and grey in turn and copied
// into a spreadsheet file; the summary. A report is run, laid out and copied once for each
// preview, and the preview prints and saves what was laid out.
//
//     class TPrDarbaApmaksa : public ReportForm {
//      public:
//       explicit TPrDarbaApmaksa(QObject* owner)
//           : ReportForm(owner, {.title = "Darba apmaksa ",
//                                .select = "SELECT ... WHERE O_ZQ_TIME.TIME_START BETWEEN :DAT_NO
//                                AND :DAT_LIDZ ", .tail = "GROUP BY ... ORDER BY ...", .columns =
//                                kColumns, .sheetFile = "DarbaApmaksa.XLSX"}) {}
//
//       QString WorkerFilter;
//       QString DarbiniekiAtlase;
//
//      private:
//       QStringList conditions() const override { return {WorkerFilter}; }
//       TitleLines titleLines() const override { return {{"Darbinieks (-i):", DarbiniekiAtlase}}; }
//     };
//
// The opener sets the period and the members, then calls Preview().

#include <QObject>
#include <QPointer>
#include <memory>

#include "export/excel_export.h"
#include "platform/data/dataset.h"
#include "platform/report/report_layout.h"
#include "reports/report_columns.h"

/// What a standard report is.
struct ReportSpec {
  /// The heading of every page; a report with a period adds "01.05.2024-31.05.2024" to it.
  QString title;
  /// Whether the statement compares with a period: "BETWEEN :DAT_NO AND :DAT_LIDZ", which takes
  /// in every moment of both days.
  bool hasPeriod = true;
  /// The statement up to its conditions: it ends within its WHERE clause.
  QString select;
  /// What follows the conditions: GROUP BY and ORDER BY.
  QString tail;
  std::vector<Column> columns;
  /// The bare name of the spreadsheet copy, which goes into the user's export folder; empty for
  /// none.
  QString sheetFile;
  Orientation orientation = Orientation::Portrait;
  /// The caption of the preview, and the title of a PDF; the title when empty.
  QString caption;
};

class ReportForm : public QObject {
 public:
  ReportForm(QObject* owner, ReportSpec spec);
  ~ReportForm() override;

  /// The first and the last day of the period.
  Moment PeriodFrom = kZeroDay;
  Moment PeriodTo = kZeroDay;

  /// Runs the report and shows it in a preview window; returns when the window is closed.
  void Preview(QWidget* window = nullptr);
  /// Runs the report straight into a PDF file, with no window. Throws an Error when the file
  /// cannot be written.
  void ExportPdf(const QString& path);
  /// Runs the report: fetches its rows, copies them into the spreadsheet file and lays them out.
  ReportLayout run();
  /// The statement of a run, with its conditions and its tail, and its parameters.
  std::pair<QString, Params> statement() const;
  /// Reads the rows of a run, with their calculated fields.
  std::vector<Record> fetch();
  const ReportSpec& spec() const { return spec_; }
  /// Runs at the start of each run, before the rows are read: reads what their calculations take
  /// from elsewhere, in a statement or two for all the rows.
  virtual void prepare() {}

 protected:
  /// A fixed caption, and the selection's caption after it.
  using TitleLines = std::vector<std::pair<QString, QString>>;
  using Calculations = std::vector<std::pair<QString, Dataset::Formula>>;

  /// The selection's conditions, in order; empty ones add nothing.
  virtual QStringList conditions() const { return {}; }
  /// The lines of the title band; with none, there is no title band.
  virtual TitleLines titleLines() const { return {}; }
  /// What follows the conditions: the tail of the spec, unless the report's order is a choice.
  virtual QString tail() const { return spec_.tail; }
  /// The statement's parameters besides the period.
  virtual Params params() const { return {}; }
  /// Fields worked out from each row as it is read.
  virtual Calculations calculations() const { return {}; }
  /// Changes the bands once, before the first run: groups, footers, hooks; it may also take the
  /// frame's own bands away. A hook of the detail band that returns false leaves the row
  /// unprinted, uncopied and uncounted.
  virtual void shape(Report& /*report*/) {}
  /// Runs at the start of each run, after the rows are read. What it throws ends the run.
  virtual void start(const std::vector<Record>& /*rows*/) {}
  /// The heading of every page, worked out at the start of each run: the title and, for a report
  /// with a period, the period.
  virtual QString heading() const;

  /// For shape(): heads every page with a name in place of the title, the company on the left,
  /// the name in the middle in bold and the moment and the page on the right. The name is the
  /// field's value in the first row, and empty without rows.
  void headPagesWith(Report& report, const QString& field, double points);

  /// The spreadsheet copy of the run; null outside a run, and for a report without one.
  TExcelExport* sheet() const { return sheet_.get(); }

  /// The detail rows printed in this run, or since a hook set it back; odd rows are white and
  /// even ones grey.
  int PrintedRows = 0;

 private:
  void build();
  void copyRow(const Record& row);

  ReportSpec spec_;
  std::optional<Report> report_;
  std::unique_ptr<TExcelExport> sheet_;
  QString nameField_;
  QString name_;
};

/// The shade of the even detail rows.
inline const QColor kShadedRow{0xA8, 0xA8, 0xA8};
