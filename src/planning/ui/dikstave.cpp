#include "planning/ui/dikstave.h"

#include <map>

#include "calendar/working_time.h"
#include "common/main_form_dati.h"
#include "reports/report_period.h"

namespace {

enum class Period { None = 0, ByStart = 1, ByEnd = 2 };

constexpr auto kShownMoment = "dd.MM H:mm";
constexpr auto kTeamTotal = "Kopā komandai/darbiniekam :";
constexpr auto kReportTotal = "Kopā atskaitē :";

const std::vector<Column> kColumns{
    {.field = "KOMANDA", .heading = "Komanda", .width = 40_mm, .sheet = Text("KOMANDA")},
    {.field = "DARBINIEKI", .heading = "Darbinieki", .width = 75_mm, .sheet = Text("DARBINIEKI")},
    {.field = "TIME_END",
     .heading = "Dīkstāves sākums",
     .width = 25_mm,
     .mask = kShownMoment,
     .sheet = Text("DikstavesSakums"),
     .alignment = Qt::AlignLeft},
    {.field = "TIME_START_NEXT",
     .heading = "Dīkstāves beigas",
     .width = 25_mm,
     .mask = kShownMoment,
     .sheet = Text("DikstavesBeigas"),
     .alignment = Qt::AlignLeft},
    {.field = "DikstavesIlgums",
     .heading = "Dīkstāves ilgums",
     .width = 25_mm,
     .sheet = Text("DikstavesIlgums"),
     .alignment = Qt::AlignRight},
};

/// Where the last column begins, under which the totals stand.
constexpr double kTotalLeft = 165_mm;
constexpr double kTotalWidth = 25_mm;

/// A total's caption, ending where the last column begins, and the total under it.
std::vector<Cell> TotalCells(const QString& caption, const QString& totalName) {
  Cell label = Label(caption, 0, kTotalLeft - 1_mm, Qt::AlignRight);
  label.style = {.points = 10, .bold = true, .italic = true};
  label.top = 1_mm;
  Cell total = Label({}, kTotalLeft + 0.7_mm, kTotalWidth - 1.4_mm, Qt::AlignRight);
  total.name = totalName;
  total.style = label.style;
  total.top = 1_mm;
  return {label, total};
}

/// The planned starts of each team, in order.
using StartsByTeam = std::map<Key, std::vector<Moment>>;

StartsByTeam ReadStartsByTeam() {
  StartsByTeam starts;
  for (const Record& row : Db().query(
           "SELECT O_ZQ_DARBUPLANS.ISKOMANDA, O_ZQ_DARBUPLANS.TIME_START FROM O_ZQ_DARBUPLANS "
           "WHERE O_ZQ_DARBUPLANS.ISKOMANDA != 1 AND O_ZQ_DARBUPLANS.TIME_START IS NOT NULL "
           "ORDER BY O_ZQ_DARBUPLANS.ISKOMANDA, O_ZQ_DARBUPLANS.TIME_START")) {
    starts[row["ISKOMANDA"].toInt()].push_back(*row["TIME_START"].toMoment());
  }
  return starts;
}

/// A total as the report shows it: empty when there is none.
QString ShownTotal(Duration total) { return total > 0ms ? HoursMinutesText(total) : QString{}; }

}  // namespace

TPrDikstave::TPrDikstave(QObject* owner)
    : ReportForm(owner, {.title = "Dīkstāve",
                         .hasPeriod = false,
                         .select = "SELECT N_AGENTS.GNOS KOMANDA, O_ZQ_DARBUPLANS.DARBINIEKI, "
                                   "O_ZQ_DARBUPLANS.ISKOMANDA, O_ZQ_DARBUPLANS.ISZQDARBS, "
                                   "O_ZQ_DARBUPLANS.ISPRECE, O_ZQ_DARBUPLANS.TIME_START, "
                                   "O_ZQ_DARBUPLANS.TIME_END "
                                   "FROM O_ZQ_DARBUPLANS, N_AGENTS "
                                   "WHERE O_ZQ_DARBUPLANS.ISKOMANDA = N_AGENTS.ISN "
                                   "AND O_ZQ_DARBUPLANS.ISKOMANDA != 1 ",
                         // Two teams of one name are two groups.
                         .tail = " ORDER BY N_AGENTS.GNOS COLLATE LV, O_ZQ_DARBUPLANS.ISKOMANDA, "
                                 "O_ZQ_DARBUPLANS.TIME_END, O_ZQ_DARBUPLANS.TIME_START",
                         .columns = kColumns,
                         .sheetFile = "Dikstave.XLSX"}) {}

QStringList TPrDikstave::conditions() const {
  QString period;
  switch (static_cast<Period>(DateSelection)) {
    case Period::ByStart: period = "O_ZQ_DARBUPLANS.TIME_START"; break;
    case Period::ByEnd: period = "O_ZQ_DARBUPLANS.TIME_END"; break;
    case Period::None: break;
  }
  if (!period.isEmpty()) period += " BETWEEN :DAT_NO AND :DAT_LIDZ";
  return {TeamFilter, WorkerTeamFilter, period};
}

Params TPrDikstave::params() const {
  return {{"DAT_NO", DayOf(PeriodFrom)}, {"DAT_LIDZ", DayOf(PeriodTo)}};
}

ReportForm::TitleLines TPrDikstave::titleLines() const {
  return {{"Komanda (-s):", KomandasAtlase}, {"Darbinieks (-i):", DarbiniekiAtlase}};
}

QString TPrDikstave::header() const {
  switch (static_cast<Period>(DateSelection)) {
    case Period::ByStart: return "Dīkstāve darba sākuma laiks " + PeriodText(PeriodFrom, PeriodTo);
    case Period::ByEnd: return "Dīkstāve darba beigu laiks " + PeriodText(PeriodFrom, PeriodTo);
    case Period::None: break;
  }
  return "Dīkstāve";
}

ReportForm::Calculations TPrDikstave::calculations() const {
  // The next start of a team is looked for among all of its plan rows, whatever the selection.
  auto starts = std::make_shared<const StartsByTeam>(ReadStartsByTeam());
  return {
      {"TIME_START_NEXT",
       [starts](const Record& row) -> Value {
         const auto end = row["TIME_END"].toMoment();
         const auto team = starts->find(row["ISKOMANDA"].toInt());
         if (!end || team == starts->end()) return {};
         const auto next = std::ranges::lower_bound(team->second, *end);
         return next == team->second.end() ? Value{} : Value{*next};
       }},
      {"Dikstave",
       [](const Record& row) {
         // The last work of a team has no next start, and no downtime after it.
         const Moment next = row["TIME_START_NEXT"].toMoment().value_or(kZeroDay);
         const Moment end = row["TIME_END"].toMoment().value_or(kZeroDay);
         return Value{next == kZeroDay ? Duration{} : GetWorkingTime(end, next)};
       }},
      {"DikstavesIlgums",
       [](const Record& row) { return Value{HoursMinutesText(row["Dikstave"].toDuration())}; }},
  };
}

void TPrDikstave::shape(Report& report) {
  report.pageHeader->cell("lbHeader").onPrint = [this](const BandPrint&, QString& text) {
    text = header();
  };
  report.detail.beforePrint = [this](BandPrint& print) {
    const Duration downtime = print.row()["Dikstave"].toDuration();
    if (downtime <= 0ms) return false;
    DowntimeGroupTotal += downtime;
    DowntimeTotal += downtime;
    return true;
  };

  Band footer{.name = "bndGrupasBeigas",
              .height = 6_mm,
              .cells = TotalCells(kTeamTotal, "QRLabel5"),
              .lineAbove = 0.5_mm,
              .lineBelow = 0.5_mm};
  footer.beforePrint = [this](BandPrint& print) {
    if (DowntimeGroupTotal <= 0ms) return false;  // no row of the team printed
    print.cell("QRLabel5").text = ShownTotal(DowntimeGroupTotal);
    return true;
  };
  footer.afterPrint = [this](BandPrint&) {
    sheet()->SetValue("DARBINIEKI", kTeamTotal);
    sheet()->SetValue("DikstavesIlgums", HoursMinutesText(DowntimeGroupTotal));
    sheet()->InsertLine();
  };
  report.groups.push_back({.key = ByField("ISKOMANDA"),
                           .header = {.name = "bndGrupa", .height = 0},
                           .footer = std::move(footer)});
  // Every team's total starts from nothing, whether or not its footer printed.
  report.groups.back().header.beforePrint = [this](BandPrint&) {
    DowntimeGroupTotal = {};
    return true;
  };

  Band& summary = *report.summary;
  summary.height = 6_mm;
  summary.lineAbove = 0;
  summary.lineBelow = 0.5_mm;
  summary.cells = TotalCells(kReportTotal, "QRLabel16");
  summary.beforePrint = [this](BandPrint& print) {
    print.cell("QRLabel16").text = ShownTotal(DowntimeTotal);
    return true;
  };
  summary.afterPrint = [this](BandPrint&) {
    sheet()->SetValue("DARBINIEKI", kReportTotal);
    sheet()->SetValue("DikstavesIlgums", HoursMinutesText(DowntimeTotal));
    sheet()->InsertLine();
  };
}

void TPrDikstave::start(const std::vector<Record>& /*rows*/) {
  DowntimeGroupTotal = {};
  DowntimeTotal = {};
}
