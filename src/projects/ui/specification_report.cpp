#include "projects/ui/specification_report.h"

#include "platform/base/numbers.h"
#include "platform/ui/form.h"
#include "projects/ui/specification_print.h"

namespace {

/// The columns' widths are shares of a line of this many units. The quantity's column is wide
/// enough for its heading to break between words.
constexpr double kLineUnits = 718;

double Share(double units) { return units * PageSetup{}.width() / kLineUnits; }

/// The printed columns, and between them those that only the spreadsheet holds, in its order.
std::vector<Column> SpecificationColumns() {
  return {
      {.field = "PRODUKTS", .width = 0, .sheet = Text("PRODUKTS")},
      {.field = "VIETA", .width = 0, .sheet = Text("VIETA")},
      {.field = "PR_GRUPA",
       .heading = "Darbs, atrašanās vieta",
       .width = Share(103),
       .sheet = Text("PR_GRUPA")},
      {.field = "SPECIFIKACIJA",
       .heading = "Specifikācija",
       .width = Share(240),
       .sheet = Text("SPECIFIKACIJA")},
      {.field = "MERVIENIBA", .width = 0, .sheet = Text("MERVIENIBA")},
      {.field = "DAUDZUMS", .width = 0, .sheet = Number("DAUDZUMS")},
      {.field = "SASKANOTS", .width = 0, .sheet = Integer("SASKANOTS")},
      {.field = "ShDaudzMervien", .heading = "Daudzums, mērvien.", .width = Share(70)},
      {.field = "ShSask", .heading = "Sask.", .width = Share(41), .alignment = Qt::AlignHCenter},
      {.field = "KLIENTS",
       .heading = "Piegādātājs",
       .width = Share(98),
       .sheet = Text("PIEGADATAJS")},
      {.field = "PAPILDUS1",
       .heading = "Papildus 1",
       .width = Share(60),
       .sheet = Text("PAPILDUS1"),
       .alignment = Qt::AlignRight},
      {.field = "PAPILDUS2",
       .heading = "Papildus 2",
       .width = Share(76),
       .sheet = Text("PAPILDUS2"),
       .alignment = Qt::AlignRight},
  };
}

/// The Windows colour of an inactive caption's gradient.
const QColor kPlaceBand{0xD7, 0xE4, 0xF2};

}  // namespace

TPrSpecifikacija::TPrSpecifikacija(QObject* owner)
    : ReportForm(owner,
                 {.title = "Specifikācija",
                  .hasPeriod = false,
                  .select = "SELECT O_ZQ_SPEC.VIETA, N_PRGRUP.GNOS PR_GRUPA, "
                            "N_KLPREC.GNOS SPECIFIKACIJA, N_KLPREC.MERVIENIBA, O_ZQ_SPEC.DAUDZUMS, "
                            "O_ZQ_SPEC.SASKANOTS, N_KLIENT.GNOS KLIENTS, O_ZQ_SPEC.PAPILDUS1, "
                            "O_ZQ_SPEC.PAPILDUS2, N_PRODUKTS.GNOS PRODUKTS "
                            "FROM O_ZQ_SPEC, N_KLPREC, N_KLPREC N_PRODUKTS, N_KLIENT, N_PRGRUP "
                            "WHERE O_ZQ_SPEC.ISPRECE = N_KLPREC.ISN "
                            "AND O_ZQ_SPEC.ISPRODUKTS = N_PRODUKTS.ISN "
                            "AND O_ZQ_SPEC.ISKLIENT = N_KLIENT.ISN "
                            "AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
                            "AND O_ZQ_SPEC.ISPRODUKTS=:ISPRODUKTS "
                            "AND O_ZQ_SPEC.ISZQPASUTHD=:ISZQPASUTHD",
                  .tail = " ORDER BY O_ZQ_SPEC.VIETA COLLATE LV, N_PRGRUP.GNOS COLLATE LV, "
                          "N_KLPREC.GNOS COLLATE LV",
                  .columns = SpecificationColumns(),
                  .sheetFile = "Specifikacija.XLSX"}) {}

Params TPrSpecifikacija::params() const {
  return {{"ISPRODUKTS", SpecProductIsn}, {"ISZQPASUTHD", ProjectIsn}};
}

ReportForm::Calculations TPrSpecifikacija::calculations() const {
  return {
      {"ShSask", [](const Record& row) { return Value{row["SASKANOTS"] == 1 ? "Jā" : "Nē"}; }},
      {"ShDaudzMervien",
       [](const Record& row) {
         const QString quantity = NumberText(row["DAUDZUMS"].toDouble()).trimmed();
         return Value{(quantity + ' ' + row["MERVIENIBA"].toText()).left(20)};
       }},
  };
}

void TPrSpecifikacija::shape(Report& report) {
  headPagesWith(report, "PRODUKTS", 22);
  const double width = report.page.width();

  Cell place = Data("VIETA", 0.7_mm, width - 1.4_mm);
  place.stretches = true;
  report.groups.push_back({.key = ByField("VIETA"),
                           .header = {.name = "QRGroup1",
                                      .height = 5_mm,
                                      .cells = {place},
                                      .color = kPlaceBand,
                                      .afterPrint = [this](BandPrint&) { PrintedRows = 0; }}});
}

void PreviewSpecification(QWidget* owner, Key project, Key product) {
  TPrSpecifikacija& report = Ensure(PrSpecifikacija, owner);
  report.ProjectIsn = project;
  report.SpecProductIsn = product;
  report.Preview(owner);
}
