#include "planning/ui/raz_intervals.h"

#include <array>
#include <map>

#include "common/main_form_dati.h"
#include "common/texts.h"
#include "planning/working_days.h"
#include "platform/base/numbers.h"

namespace {

constexpr auto kFrom =
    " FROM O_ZQ_PRODUKTS, O_ZQ_DARBI, O_ZQ_DARBUPLANS, N_KLPREC N_PRODUKTS, N_DEPART ";

/// The plan rows of a product's works that are not accepted, while the product is active.
struct PlannedSpan {
  Moment start;
  Moment end;
  Duration wait;
};
using SpansByProduct = std::map<Key, std::vector<PlannedSpan>>;

SpansByProduct ReadSpans(const QStringList& conditions) {
  SpansByProduct spans;
  for (const Record& row :
       Db().query("SELECT O_ZQ_DARBI.ISZQPRODUKTS, O_ZQ_DARBUPLANS.TIME_START, "
                  "O_ZQ_DARBUPLANS.TIME_END, O_ZQ_DARBI.STARPLAIKS "
                  "FROM O_ZQ_DARBUPLANS "
                  "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISN = O_ZQ_DARBUPLANS.ISZQDARBS "
                  "JOIN O_ZQ_PRODUKTS ON O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
                  "WHERE O_ZQ_PRODUKTS.STATUSS = 1 AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) != 3" +
                  JoinConditions(conditions) +
                  " ORDER BY O_ZQ_DARBI.ISZQPRODUKTS, O_ZQ_DARBUPLANS.TIME_START, "
                  "O_ZQ_DARBUPLANS.TIME_END")) {
    spans[row["ISZQPRODUKTS"].toInt()].push_back(
        {.start = row["TIME_START"].toMoment().value_or(kZeroDay),
         .end = row["TIME_END"].toMoment().value_or(kZeroDay),
         .wait = row["STARPLAIKS"].toDuration()});
  }
  return spans;
}

/// What carries from one product to the next, in the order of the rows, within one run.
struct Carry {
  SpansByProduct spans;
  DateList holidays{MainFormDati->Holidays};
  int RowNo = 0;
  /// The last end of the product before; kZeroDay before the first and after one without plan.
  Moment PreviousEnd = kZeroDay;
};

const std::vector<PlannedSpan>& SpansOf(const Carry& carry, const Record& row) {
  static const std::vector<PlannedSpan> kNone;
  const auto found = carry.spans.find(row["ISZQPRODUKTS"].toInt());
  return found == carry.spans.end() ? kNone : found->second;
}

QString CountText(const Value& count) { return QString::number(count.toInt()); }

QString WholeText(double number) { return QString::number(std::llround(RoundTo(number, 0))); }

/// Column widths; those of no width only go into the spreadsheet.
const std::vector<Column> kColumns{
    {.field = "RowNo", .heading = "Nr.p.k", .width = 8_mm, .alignment = Qt::AlignRight},
    {.field = "PRODUKTS", .heading = "Produkts", .width = 36_mm, .sheet = Text("PRODUKTS")},
    {.field = "STACIJA", .heading = "Stacija", .width = 22_mm, .sheet = Text("STACIJA")},
    {.field = "SakumaDatums",
     .heading = "Pirmā darba sākuma datums",
     .width = 20_mm,
     .sheet = Text("PirmaDarbaSakumaDatums")},
    {.field = "BeiguDatums",
     .heading = "Pēdējā darba beigu datums",
     .width = 20_mm,
     .sheet = Text("PedejaDarbaBeiguDatums")},
    {.field = "Periods",
     .heading = "Ražošanas periods (darba dienas)",
     .width = 17_mm,
     .alignment = Qt::AlignRight},
    {.field = "PeriodsText", .width = 0, .sheet = Text("RazosanasPeriods")},
    {.field = "Intervals", .heading = "Interv.", .width = 12_mm, .alignment = Qt::AlignRight},
    {.field = "IntervalsText", .width = 0, .sheet = Text("Intervals")},
    {.field = "RazDarbaDienas",
     .heading = "Ražojas darba dienas",
     .width = 14_mm,
     .sheet = Text("RazojasDarbaDienas"),
     .alignment = Qt::AlignRight},
    {.field = "STUNDU_SK", .heading = "Darba h", .width = 13_mm, .alignment = Qt::AlignRight},
    {.field = "DarbaStundas", .width = 0, .sheet = Text("DarbaStundas")},
    {.field = "CILVEK_H", .heading = "Cilvēk. h", .width = 13_mm, .alignment = Qt::AlignRight},
    {.field = "CilvekStundas", .width = 0, .sheet = Text("CilvekStundas")},
    {.field = "StarplaikaH", .heading = "Starpl. h", .width = 15_mm, .alignment = Qt::AlignRight},
    {.field = "Starplaiks", .width = 0, .sheet = Text("Starplaiks")},
};

/// Where the printed column of the field begins, and how wide it is.
std::pair<double, double> PlaceOf(const QString& field) {
  double left = 0;
  for (const Column& column : kColumns) {
    if (column.field == field) return {left, column.width};
    left += column.width;
  }
  return {0, 0};
}

Cell SummaryCell(const QString& field, const QString& name) {
  const auto [left, width] = PlaceOf(field);
  Cell cell = Sum(field, left + 0.7_mm, width - 1.4_mm, "0");
  cell.name = name;
  cell.alignment = Qt::AlignRight;
  cell.top = 1_mm;
  return cell;
}

/// The four lines after the summary: a caption and its value.
constexpr std::array<const char*, 4> kStatistics{
    "Kopā darba dienas periodā", "Kopā produkti Ražošanas periodā",
    "Vidēji saražots Produkts darba dienās", "Vidējais ražošanas intervāls Produktiem"};
constexpr std::array<const char*, 4> kStatisticCells{
    "lbDienasPerioda", "lbProduktiPerioda", "lbSarazDarabDienas", "lbRazIntervalsProduktiem"};

}  // namespace

TPrRazIntervals::TPrRazIntervals(QObject* owner)
    : ReportForm(
          owner,
          {.title = "Ražošanas intervāls",
           .hasPeriod = false,
           .select = QString{"SELECT N_PRODUKTS.GNOS PRODUKTS, N_DEPART.GNOS STACIJA, "
                             "O_ZQ_PRODUKTS.ISN ISZQPRODUKTS, "
                             "SUM(O_ZQ_DARBI.STUNDU_SK) STUNDU_SK, "
                             "SUM(O_ZQ_DARBI.STUNDU_SK * O_ZQ_DARBI.DARBINIEKU_SK) CILVEK_H"} +
                     kFrom +
                     "WHERE O_ZQ_DARBUPLANS.ISZQDARBS = O_ZQ_DARBI.ISN "
                     "AND O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                     "AND O_ZQ_PRODUKTS.ISPRODUKTS = N_PRODUKTS.ISN "
                     "AND O_ZQ_PRODUKTS.ISNODALA = N_DEPART.ISN",
           .tail =
               " GROUP BY N_PRODUKTS.GNOS, N_DEPART.GNOS, O_ZQ_PRODUKTS.ISN, "
               "O_ZQ_PRODUKTS.TERMINS ORDER BY O_ZQ_PRODUKTS.TERMINS, N_PRODUKTS.GNOS COLLATE LV",
           .columns = kColumns,
           .sheetFile = "RazosanasIntervals.XLSX"}) {}

ReportForm::TitleLines TPrRazIntervals::titleLines() const {
  return {{"Produkts (-i):", ProduktiAtlase}, {"Stacija(-i) :", StacijasAtlase}};
}

ReportForm::Calculations TPrRazIntervals::calculations() const {
  // The plan rows of all products at once, and what carries between rows; both for this run.
  auto carry = std::make_shared<Carry>();
  carry->spans = ReadSpans(conditions());
  const auto whenPlanned = [carry](const Record& row, bool start) -> Value {
    const std::vector<PlannedSpan>& spans = SpansOf(*carry, row);
    Moment first = kZeroDay;
    Moment last = kZeroDay;
    for (const PlannedSpan& span : spans) {
      if (span.start > kZeroDay)
        first = first == kZeroDay ? span.start : std::min(first, span.start);
      last = std::max(last, span.end);
    }
    if (first <= kZeroDay || last <= kZeroDay) return {};
    return start ? first : last;
  };
  return {
      {"RowNo", [carry](const Record&) { return Value{++carry->RowNo}; }},
      {"SakumaDatums", [whenPlanned](const Record& row) { return whenPlanned(row, true); }},
      {"BeiguDatums", [whenPlanned](const Record& row) { return whenPlanned(row, false); }},
      {"Periods",
       [carry](const Record& row) -> Value {
         if (row["SakumaDatums"].isNull()) return {};
         return CountWorkingDays(*row["SakumaDatums"].toMoment(), *row["BeiguDatums"].toMoment(),
                                 carry->holidays);
       }},
      {"Intervals",
       [carry](const Record& row) -> Value {
         const Moment previous =
             std::exchange(carry->PreviousEnd, row["BeiguDatums"].toMoment().value_or(kZeroDay));
         if (row["SakumaDatums"].isNull()) return {};
         if (previous < MakeDay(1900, 1, 1)) return 0;
         const Moment end = carry->PreviousEnd;
         const int days =
             CountWorkingDays(std::min(previous, end), std::max(previous, end), carry->holidays);
         return days > 0 ? days - 1 : 0;
       }},
      {"RazDarbaDienas",
       [carry](const Record& row) {
         WorkingDayTally tally{carry->holidays};
         for (const PlannedSpan& span : SpansOf(*carry, row)) tally.add(span.start, span.end);
         return Value{tally.count()};
       }},
      {"StarplaikaDays",
       [carry](const Record& row) {
         Duration total{};
         for (const PlannedSpan& span : SpansOf(*carry, row)) total += span.wait;
         return Value{total};
       }},
      {"StarplaikaH",
       [](const Record& row) {
         const Duration total = row["StarplaikaDays"].toDuration();
         return Value{total > 0ms ? HoursMinutesText(total) : QString{}};
       }},
      {"Starplaiks",
       [](const Record& row) {
         return Value{HoursMinutesText(row["StarplaikaDays"].toDuration())};
       }},
      {"PeriodsText", [](const Record& row) { return Value{CountText(row["Periods"])}; }},
      {"IntervalsText", [](const Record& row) { return Value{CountText(row["Intervals"])}; }},
      {"DarbaStundas",
       [](const Record& row) { return Value{WholeText(row["STUNDU_SK"].toDouble())}; }},
      {"CilvekStundas",
       [](const Record& row) { return Value{WholeText(row["CILVEK_H"].toDouble())}; }},
  };
}

void TPrRazIntervals::start(const std::vector<Record>& rows) {
  EarliestStart = MakeDay(3000, 12, 31);
  LatestEnd = MakeDay(1900, 1, 1);
  StarplaikaTotal = {};
  Products = static_cast<int>(rows.size());
  for (const Record& row : rows) {
    if (const auto start = row["SakumaDatums"].toMoment()) {
      EarliestStart = std::min(EarliestStart, *start);
      LatestEnd = std::max(LatestEnd, *row["BeiguDatums"].toMoment());
    }
    StarplaikaTotal += row["StarplaikaDays"].toDuration();
  }
}

void TPrRazIntervals::shape(Report& report) {
  Band& summary = *report.summary;
  summary.height = 6_mm;
  const auto [left, width] = PlaceOf("BeiguDatums");
  Cell caption = Label("Summa :", left, width - 1_mm, Qt::AlignRight);
  caption.style.bold = true;
  caption.top = 1_mm;
  summary.cells = {caption,
                   SummaryCell("Periods", "QRExprPeriods"),
                   SummaryCell("Intervals", "QRExprIntervals"),
                   SummaryCell("RazDarbaDienas", "QRExprRazDarbaDienas"),
                   SummaryCell("STUNDU_SK", "QRExprStunduSk"),
                   SummaryCell("CILVEK_H", "QRExprCilvekH")};
  const auto [waitsLeft, waitsWidth] = PlaceOf("StarplaikaH");
  Cell waits = Label({}, waitsLeft + 0.7_mm, waitsWidth - 1.4_mm, Qt::AlignRight);
  waits.name = "QRLabel16";
  waits.top = 1_mm;
  summary.cells.push_back(waits);
  summary.beforePrint = [this](BandPrint& print) {
    print.cell("QRLabel16").text =
        StarplaikaTotal > 0ms ? HoursMinutesText(StarplaikaTotal) : QString{};
    return true;
  };
  summary.afterPrint = [this](BandPrint& print) {
    TExcelExport& file = *sheet();
    file.SetValue("PRODUKTS", "SUMMA");
    file.SetValue("RazosanasPeriods", WholeText(print.sum("QRExprPeriods")));
    file.SetValue("Intervals", WholeText(print.sum("QRExprIntervals")));
    file.SetValue("RazojasDarbaDienas", WholeText(print.sum("QRExprRazDarbaDienas")));
    file.SetValue("DarbaStundas", NumberText(print.sum("QRExprStunduSk")));
    file.SetValue("CilvekStundas", NumberText(print.sum("QRExprCilvekH")));
    file.SetValue("Starplaiks", HoursMinutesText(StarplaikaTotal));
    file.InsertLine();
  };

  Band statistics{.name = "ChildBand1", .height = 24_mm};
  for (size_t line = 0; line < kStatistics.size(); ++line) {
    Cell caption = Label(kStatistics[line], 0, 80_mm);
    Cell value = Label({}, 80_mm, 25_mm, Qt::AlignRight);
    value.name = kStatisticCells[line];
    for (Cell* cell : {&caption, &value}) {
      cell->top = 2_mm + static_cast<double>(line) * 5_mm;
      cell->style.points = 10;
    }
    statistics.cells.push_back(caption);
    statistics.cells.push_back(value);
  }
  statistics.beforePrint = [this](BandPrint& print) {
    TExcelExport& file = *sheet();
    file.InsertLine();  // a line between the sums and the statistics
    const int days =
        1 + CountWorkingDays(EarliestStart, LatestEnd, DateList{MainFormDati->Holidays});
    QStringList values{QString::number(days), QString::number(Products)};
    if (Products > 0) {
      const double intervals = std::llround(RoundTo(print.sum("QRExprIntervals"), 0));
      values << FormatNumber(static_cast<double>(days) / Products, u"0.0")
             << FormatNumber(intervals / Products, u"0.0");
    } else {
      values << QString{} << QString{};
    }
    for (size_t line = 0; line < kStatistics.size(); ++line) {
      print.cell(kStatisticCells[line]).text = values[static_cast<qsizetype>(line)];
      if (line >= 2 && Products == 0) continue;
      file.SetValue("PRODUKTS", kStatistics[line]);
      file.SetValue("RazosanasPeriods", values[static_cast<qsizetype>(line)]);
      file.InsertLine();
    }
    return true;
  };
  summary.children.push_back(std::move(statistics));
}
