#include "reports/ui/production_costs.h"

#include "platform/ui/form.h"
#include "reports/ui/product_reports.h"

namespace {

/// The row of a work's net pay; its materials' rows have FLAG 2.
constexpr int kLabour = 1;
constexpr int kMaterial = 2;

/// The Windows colour of an inactive caption's gradient.
const QColor kGroupBand{0xD7, 0xE4, 0xF2};

/// The printed columns, and between them those that only the spreadsheet holds, in its order.
std::vector<Column> CostColumns() {
  return {
      {.field = "PRODUKTS", .width = 0, .sheet = Text("PRODUKTS")},
      {.field = "GRUPA", .width = 0, .sheet = Text("GRUPA")},
      {.field = "DARBS", .heading = "Darbs", .width = 38_mm, .sheet = Text("DARBS")},
      {.field = "DARBS2", .heading = "Izmaksu pozīcija", .width = 38_mm},
      {.field = "MERVIENIBA", .heading = "Mērv.", .width = 12_mm, .sheet = Text("MERVIENIBA")},
      {.field = "DAUDZUMS",
       .heading = "Mērvien. skaits",
       .width = 17_mm,
       .mask = "0.00",
       .sheet = Number("DAUDZUMS")},
      {.field = "STUNDU_SK", .width = 0, .sheet = Number("STUNDU_SK")},
      {.field = "CenaParVienibu",
       .heading = "Izmaks.uz mērvien. (EUR)",
       .width = 20_mm,
       .mask = "0.00"},
      {.field = "SUMMA",
       .heading = "Izmaksu summa (EUR)",
       .width = 21_mm,
       .mask = "0.00",
       .sheet = Number("SUMMA")},
      {.field = "CenaParVienibu", .width = 0, .sheet = Number("CENAPARVIENIBU")},
      {.field = "MATERIALU_SUMMA", .heading = "Materiālu izmaksas (EUR)", .width = 22_mm},
      {.field = "DARBASP_SUMMA", .heading = "Darbasp. izmaksas (EUR)", .width = 22_mm},
  };
}

/// The three sums under their columns, after the caption; the cells are named as given.
std::vector<Cell> Totals(Band& detail, const QString& caption, const QStringList& names) {
  std::vector<Cell> cells{Label(caption, 0, 80_mm)};
  cells.back().style.bold = true;
  const QStringList fields{"SUMMA", "MATERIALU_SUMMA", "DARBASP_SUMMA"};
  for (qsizetype at = 0; at < fields.size(); ++at) {
    const Cell& under = detail.cell(fields[at]);
    cells.push_back(Sum(fields[at], under.left, under.width, "0.00"));
    cells.back().name = names[at];
    cells.back().style.bold = true;
  }
  return cells;
}

}  // namespace

TPrRazosanasIzmaksas::TPrRazosanasIzmaksas(QObject* owner)
    : ReportForm(owner,
                 {.title = "Ražošanas izmaksas",
                  .hasPeriod = false,
                  // Both equal material lines of a work count, so the two parts are not merged.
                  .select = "SELECT N_PRODUKTS.GNOS PRODUKTS, N_PRGRUP.GNOS GRUPA, "
                            "N_KLPREC.GNOS DARBS, 1 FLAG, O_ZQ_DARBI.ISN ISDARBS, "
                            "N_KLPREC.MERVIENIBA, CAST(O_ZQ_DARBI.DARBINIEKU_SK AS DOUBLE "
                            "PRECISION) DAUDZUMS, O_ZQ_DARBI.STUNDU_SK, "
                            "O_ZQ_DARBI.NETO_SUMMA SUMMA "
                            "FROM O_ZQ_PRODUKTS "
                            "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                            "JOIN N_KLPREC N_PRODUKTS ON N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
                            "JOIN N_KLPREC ON N_KLPREC.ISN = O_ZQ_DARBI.ISPRECE "
                            "JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA "
                            "WHERE O_ZQ_PRODUKTS.ISN = :ISPRODUKTS "
                            "UNION ALL "
                            "SELECT N_PRODUKTS.GNOS, N_PRGRUP.GNOS, N_MATERIALS.GNOS, 2, "
                            "O_ZQ_DARBI.ISN, N_MATERIALS.MERVIENIBA, O_ZQ_MATERIALI.DAUDZUMS, "
                            "0.00, O_ZQ_MATERIALI.DAUDZUMS * O_ZQ_MATERIALI.CENA "
                            "FROM O_ZQ_PRODUKTS "
                            "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                            "JOIN N_KLPREC N_PRODUKTS ON N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
                            "JOIN N_KLPREC ON N_KLPREC.ISN = O_ZQ_DARBI.ISPRECE "
                            "JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA "
                            "JOIN O_ZQ_MATERIALI ON O_ZQ_MATERIALI.ISZQDARBI = O_ZQ_DARBI.ISN "
                            "JOIN N_KLPREC N_MATERIALS ON N_MATERIALS.ISN = O_ZQ_MATERIALI.ISPRECE "
                            "WHERE O_ZQ_PRODUKTS.ISN = :ISPRODUKTS",
                  // Within a work its materials come by name.
                  .tail = " ORDER BY 1 COLLATE LV, 2 COLLATE LV, 5, 4, 3 COLLATE LV",
                  .columns = CostColumns(),
                  .sheetFile = "RazosanasIzmaksas.XLSX"}) {}

ReportForm::Calculations TPrRazosanasIzmaksas::calculations() const {
  const auto isMaterial = [](const Record& row) { return row["FLAG"] == kMaterial; };
  return {
      {"CenaParVienibu",
       [](const Record& row) {
         const double quantity = row["DAUDZUMS"].toDouble();
         return quantity == 0 ? Value{} : Value{row["SUMMA"].toDouble() / quantity};
       }},
      {"DARBS2",
       [](const Record& row) {
         return row["FLAG"] == kLabour ? Value{"Darba spēks"} : row["DARBS"];
       }},
      {"MATERIALU_SUMMA",
       [=](const Record& row) { return Value{isMaterial(row) ? row["SUMMA"].toDouble() : 0.0}; }},
      {"DARBASP_SUMMA",
       [=](const Record& row) { return Value{isMaterial(row) ? 0.0 : row["SUMMA"].toDouble()}; }},
  };
}

void TPrRazosanasIzmaksas::shape(Report& report) {
  headPagesWith(report, "PRODUKTS", 14);
  const double width = report.page.width();

  Band& detail = report.detail;
  detail.cell("DARBS").onPrint = [this](const BandPrint& print, QString& text) {
    const Key work = print.row()["ISDARBS"].toInt();
    if (work == PrevWorkIsn) text.clear();
    PrevWorkIsn = work;
  };
  // The totals' columns stay empty on the rows.
  for (const auto* field : {"MATERIALU_SUMMA", "DARBASP_SUMMA"}) {
    Cell& cell = detail.cell(field);
    cell.shows = Cell::Shows::Text;
    cell.text.clear();
  }

  Cell group = Data("GRUPA", 0.7_mm, width - 1.4_mm);
  group.style.bold = true;
  report.groups.push_back({.key = ByField("GRUPA"),
                           .header = {.name = "QRGroup1",
                                      .height = 5_mm,
                                      .cells = {group},
                                      .color = kGroupBand,
                                      .afterPrint = [this](BandPrint&) { PrintedRows = 0; }},
                           .footer = Band{.name = "bndGrupasBeigas",
                                          .height = 5_mm,
                                          .cells = Totals(detail, "Kopā grupai :",
                                                          {"qrIzmSummaGrupai", "shMaterialuSummaGr",
                                                           "shDarbaspSummaGr"}),
                                          .lineAbove = 0.2_mm}});
  report.summary->cells =
      Totals(detail, "Kopā atskaitē :", {"qrIzmSumma", "shMaterialuSumma", "shDarbaspSumma"});
  report.summary->height = 6_mm;
}

void TPrRazosanasIzmaksas::start(const std::vector<Record>&) { PrevWorkIsn = 0; }

void PreviewProductionCosts(QWidget* owner, Key product) {
  TPrRazosanasIzmaksas& report = Ensure(PrRazosanasIzmaksas, owner);
  report.ProductIsn = product;
  report.Preview(owner);
}
