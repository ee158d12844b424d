#include "reports/ui/izliet_material_attieciba.h"

namespace {

const std::vector<Column> kColumns{
    {.field = "DARBS", .heading = "Darbs", .width = 60_mm, .sheet = Text("DARBS")},
    {.field = "PRODUKTS", .heading = "Produkts", .width = 60_mm, .sheet = Text("PRODUKTS")},
    {.field = "DAUDZUMS",
     .heading = "Plānotais materiālu daudzums",
     .width = 35_mm,
     .sheet = Number("PLAN_DAUDZ")},
    {.field = "Piegadatais",
     .heading = "Piegādātais materiālu daudzums",
     .width = 35_mm,
     .sheet = Number("PIEGADAT_DAUDZ")},
};

}  // namespace

TPrIzlietMaterialAttieciba::TPrIzlietMaterialAttieciba(QObject* owner)
    : ReportForm(owner,
                 {.title = "Izlietoto materiālu attiecība ",
                  .select = "SELECT N_DARBS.GNOS DARBS, N_PRODUKTS.GNOS PRODUKTS, "
                            "SUM(O_ZQ_MATERIALI.DAUDZUMS) DAUDZUMS "
                            "FROM O_ZQ_PRODUKTS, O_ZQ_DARBI, O_ZQ_MATERIALI, N_KLPREC N_DARBS, "
                            "N_KLPREC N_PRODUKTS "
                            "WHERE O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
                            "AND O_ZQ_DARBI.ISN = O_ZQ_MATERIALI.ISZQDARBI "
                            "AND O_ZQ_DARBI.ISPRECE = N_DARBS.ISN "
                            "AND O_ZQ_PRODUKTS.ISPRODUKTS = N_PRODUKTS.ISN ",
                  .tail = " GROUP BY N_DARBS.GNOS, N_PRODUKTS.GNOS "
                          "ORDER BY N_DARBS.GNOS COLLATE LV, N_PRODUKTS.GNOS COLLATE LV",
                  .columns = kColumns,
                  .sheetFile = "IzlietotoMaterialuAttieciba.XLSX"}) {}

ReportForm::Calculations TPrIzlietMaterialAttieciba::calculations() const {
  // Nothing records the quantities delivered.
  return {{"Piegadatais", [](const Record&) { return Value{}; }}};
}
