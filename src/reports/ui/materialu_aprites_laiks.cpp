#include "reports/ui/materialu_aprites_laiks.h"

#include <cmath>

namespace {

std::vector<Column> TurnoverColumns() {
  const auto date = [](const char* field, const char* heading, const char* sheet) {
    return Column{
        .field = field, .heading = heading, .width = 25_mm, .sheet = Text(sheet), .over = "Datums"};
  };
  const auto days = [](const char* field, const char* heading, const char* sheet) {
    return Column{.field = field,
                  .heading = heading,
                  .width = 20_mm,
                  .sheet = Integer(sheet),
                  .over = "Dienu skaits"};
  };
  return {
      {.field = "PRECE", .heading = "Materiāls", .width = 45_mm, .sheet = Text("MATERIALS")},
      {.field = "PRODUKTS", .heading = "Produkts", .width = 30_mm, .sheet = Text("PRODUKTS")},
      date("DATUMS", "Pasūtīts", "PASUTITS"),
      date("SANEMDAT", "Noliktavā ienācis", "IENACIS_NOLIKTAVA"),
      date("PARVIETOTSDAT", "No noliktavas izgājis", "IZGAJIS"),
      days("PasutDienas", "Pasūt.", "PASUTIJUMS_D"),
      days("NoliktavaDienas", "Nolikt.", "NOLIKTAVA_D"),
  };
}

/// Whole days from one date to the other, cut toward zero; none when either is missing.
Value WholeDays(const Value& from, const Value& to) {
  const auto start = from.toMoment();
  const auto end = to.toMoment();
  if (!start || !end || *start <= kZeroDay || *end <= kZeroDay) return {};
  return static_cast<int>(std::trunc(ToDays(*end - *start)));
}

}  // namespace

TPrMaterialuApritesLaiks::TPrMaterialuApritesLaiks(QObject* owner)
    : ReportForm(
          owner,
          {.title = "Materiālu aprites laiks ",
           // A delivery or a transfer belongs to an order line when it names the order's number
           // and moves its goods; an order without a number has none.
           .select = "SELECT N_KLPREC.GNOS PRECE, O_PASPRC.PIEZIMES PRODUKTS, O_PASPAV.DATUMS, "
                     "O_PASPAV.NR_PAVADZ, O_PASPRC.ISPRECE, "
                     "(SELECT MIN(O_PAVADZ.DAT_SANEM) FROM O_PAVADZ "
                     "JOIN O_PRECE ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN "
                     "WHERE O_PRECE.ISPRECE = O_PASPRC.ISPRECE "
                     "AND O_PAVADZ.PASUT_NR = O_PASPAV.NR_PAVADZ "
                     "AND O_PASPAV.NR_PAVADZ <> '') SANEMDAT, "
                     "(SELECT MIN(O_PARPAV.DATUMS) FROM O_PARPAV "
                     "JOIN O_PARPRC ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN "
                     "WHERE O_PARPRC.ISPRECE = O_PASPRC.ISPRECE "
                     "AND O_PARPAV.PASUT_NR = O_PASPAV.NR_PAVADZ "
                     "AND O_PASPAV.NR_PAVADZ <> '') PARVIETOTSDAT "
                     "FROM O_PASPAV "
                     "JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN "
                     "JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE "
                     "WHERE O_PASPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ ",
           .tail =
               " ORDER BY N_KLPREC.GNOS COLLATE LV, O_PASPRC.PIEZIMES COLLATE LV, O_PASPAV.DATUMS",
           .columns = TurnoverColumns(),
           .sheetFile = "MaterialuApritesLaiks.XLSX",
           .caption = "Materiālu aprites laiks"}) {}

QStringList TPrMaterialuApritesLaiks::conditions() const {
  return {MaterialFilter, ProductNotesFilter};
}

ReportForm::TitleLines TPrMaterialuApritesLaiks::titleLines() const {
  return {{"Materiāls-i) :", MaterialiAtlase}, {"Produkts (-i):", ProduktiAtlase}};
}

ReportForm::Calculations TPrMaterialuApritesLaiks::calculations() const {
  return {
      {"PasutDienas", [](const Record& row) { return WholeDays(row["DATUMS"], row["SANEMDAT"]); }},
      {"NoliktavaDienas",
       [](const Record& row) { return WholeDays(row["SANEMDAT"], row["PARVIETOTSDAT"]); }},
  };
}
