#include "reports/ui/materialu_apjoms.h"

#include "common/main_form_dati.h"
#include "common/work_materials.h"
#include "platform/seat/clock.h"

namespace {

std::vector<Column> VolumeColumns() {
  return {
      {.field = "MATERIALS", .heading = "Materiāls", .width = 34_mm, .sheet = Text("MATERIALS")},
      {.field = "Pietruksts",
       .heading = "Pietrūkst - nepiec. pasūtīt",
       .width = 17_mm,
       .sheet = Number("PietrukstNepieciesamsPasutit")},
      {.field = "MERVIENIBA", .heading = "Mērv.", .width = 11_mm, .sheet = Text("MERVIENIBA")},
      {.field = "AtlikDienas",
       .heading = "Atlik. dienu skaits",
       .width = 14_mm,
       .mask = "0",
       .sheet = Integer("AtlikusoDienuSkaits")},
      {.field = "ATLIKUMS",
       .heading = "Daudz. nolikt.",
       .width = 16_mm,
       .sheet = Number("DaudzumsNoliktava")},
      {.field = "DAUDZUMS",
       .heading = "Daudzums darba pabeigšanai",
       .width = 18_mm,
       .sheet = Number("DaudzumsDarbaPabeigsanai")},
      {.field = "PRODUKTS", .heading = "Produkts", .width = 28_mm, .sheet = Text("PRODUKTS")},
      {.field = "DARBS", .heading = "Darbs", .width = 28_mm, .sheet = Text("DARBS")},
      {.field = "PLAN_START",
       .heading = "Plānotaisa darba sākums (datums)",
       .width = 24_mm,
       .sheet = Text("PlanotaisDarbaSakumaDatums")},
  };
}

}  // namespace

TPrMaterialuApjoms::TPrMaterialuApjoms(QObject* owner)
    : ReportForm(owner,
                 {.title = "Materiālu apjoms uz ",
                  .hasPeriod = false,
                  // The stock of the base store; with no base store, of every store.
                  .select = "SELECT N_MATERIALS.GNOS MATERIALS, N_MATERIALS.MERVIENIBA, "
                            "O_ZQ_MATERIALI.DAUDZUMS, O_ZQ_MATERIALI.ISPRECE ISMATERIALS, "
                            "O_ZQ_DARBI.PLAN_START, N_PRODUKTS.GNOS PRODUKTS, N_DARBS.GNOS DARBS, "
                            "COALESCE((SELECT SUM(O_TEKATLIK.ATLIKUMS) FROM O_TEKATLIK "
                            "WHERE O_TEKATLIK.ISPRECE = O_ZQ_MATERIALI.ISPRECE "
                            "AND (O_TEKATLIK.ISNODALA = :BAZE OR :BAZE = 0)), 0) ATLIKUMS "
                            "FROM O_ZQ_PRODUKTS "
                            "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                            "JOIN O_ZQ_MATERIALI ON O_ZQ_MATERIALI.ISZQDARBI = O_ZQ_DARBI.ISN "
                            "JOIN N_KLPREC N_MATERIALS ON N_MATERIALS.ISN = O_ZQ_MATERIALI.ISPRECE "
                            "JOIN N_KLPREC N_PRODUKTS ON N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
                            "JOIN N_KLPREC N_DARBS ON N_DARBS.ISN = O_ZQ_DARBI.ISPRECE "
                            "WHERE COALESCE(O_ZQ_DARBI.KONTROLE, 0) <> 3 ",
                  .tail = " ORDER BY O_ZQ_DARBI.PLAN_START, N_MATERIALS.GNOS COLLATE LV",
                  .columns = VolumeColumns(),
                  .sheetFile = "MaterialuApjoms.XLSX",
                  .caption = "Materiālu apjoms"}) {}

QString TPrMaterialuApjoms::heading() const { return spec().title + DateText(Today()); }

Params TPrMaterialuApjoms::params() const {
  const Value base =
      Db().value("SELECT FIRST 1 ISN FROM N_DEPART WHERE BAZE_FLAG = 'T' ORDER BY ISN");
  return {{"BAZE", base.toInt()}};
}

ReportForm::Calculations TPrMaterialuApjoms::calculations() const {
  return {
      {"Pietruksts",
       [](const Record& row) -> Value {
         const double need = row["DAUDZUMS"].toDouble();
         const double stock = row["ATLIKUMS"].toDouble();
         // The dust that a sum of stock moves leaves is no shortage, as at the terminal.
         if (!Exceeds(need, stock)) return {};
         return need - stock;
       }},
      {"AtlikDienas",
       [](const Record& row) -> Value {
         const auto start = row["PLAN_START"].toMoment();
         if (!start || *start <= kZeroDay) return {};
         return ToDays(*start - Now());
       }},
  };
}
