#include "reports/ui/materialu_nepieciesamiba.h"

#include "platform/seat/clock.h"

TPrMaterialuNepieciesamiba::TPrMaterialuNepieciesamiba(QObject* owner)
    : ReportForm(
          owner,
          {.title = "Materiālu nepieciešamība uz ",
           .hasPeriod = false,
           // Once a product has a work to accept, the materials of all its works are listed.
           .select = "SELECT N_MATERIALS.GNOS MATERIALS, O_ZQ_MATERIALI.DAUDZUMS, "
                     "(SELECT N_KLIENT.GNOS FROM N_KLIENT "
                     "WHERE N_KLIENT.ISN = N_MATERIALS.ISPRKLIENT) PIEGADATAJS, "
                     "N_DEPART.GNOS STACIJA, N_PRODUKTS.GNOS PRODUKTS, O_ZQ_DARBI.PLAN_START "
                     "FROM O_ZQ_PRODUKTS "
                     "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                     "JOIN O_ZQ_MATERIALI ON O_ZQ_MATERIALI.ISZQDARBI = O_ZQ_DARBI.ISN "
                     "JOIN N_KLPREC N_PRODUKTS ON N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
                     "JOIN N_DEPART ON N_DEPART.ISN = O_ZQ_PRODUKTS.ISNODALA "
                     "JOIN N_KLPREC N_MATERIALS ON N_MATERIALS.ISN = O_ZQ_MATERIALI.ISPRECE "
                     "WHERE O_ZQ_PRODUKTS.STATUSS = 1 "
                     "AND EXISTS (SELECT 1 FROM O_ZQ_DARBI OPEN_WORK "
                     "WHERE OPEN_WORK.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                     "AND COALESCE(OPEN_WORK.KONTROLE, 0) <> 3) ",
           .tail = " ORDER BY N_MATERIALS.GNOS COLLATE LV",
           .columns = {{.field = "MATERIALS",
                        .heading = "Materiāls / specifikācija",
                        .width = 40_mm,
                        .sheet = Text("MaterialsSpecifikacija")},
                       {.field = "DAUDZUMS",
                        .heading = "Nepiec. daudz.",
                        .width = 16_mm,
                        .sheet = Number("NepieciesamaisDaudzums")},
                       {.field = "PIEGADATAJS",
                        .heading = "Piegādātājs",
                        .width = 32_mm,
                        .sheet = Text("Piegadatajs")},
                       {.field = "STACIJA",
                        .heading = "Stacija",
                        .width = 26_mm,
                        .sheet = Text("Stacija")},
                       {.field = "PRODUKTS",
                        .heading = "Produkts",
                        .width = 32_mm,
                        .sheet = Text("Produkts")},
                       {.field = "TerminsStundas",
                        .heading = "Termiņš dienas",
                        .width = 16_mm,
                        .mask = "0",
                        .sheet = Number("Termins")},
                       {.field = "PLAN_START",
                        .heading = "Plānotais darba sākums",
                        .width = 28_mm,
                        .sheet = Text("PlanotaisDarbaSakums")}},
           .sheetFile = "MaterialuNepieciesamiba.XLSX",
           .caption = "Materiālu nepieciešamība"}) {}

QString TPrMaterialuNepieciesamiba::heading() const { return spec().title + DateText(Today()); }

ReportForm::Calculations TPrMaterialuNepieciesamiba::calculations() const {
  // The time until the planned start, in hours, under the caption of days.
  return {{"TerminsStundas", [](const Record& row) -> Value {
             const auto start = row["PLAN_START"].toMoment();
             if (!start || *start <= kZeroDay) return {};
             return ToHours(*start - Now());
           }}};
}

void TPrMaterialuNepieciesamiba::shape(Report& report) {
  // A start that has passed shows nothing; the spreadsheet has its hours all the same.
  report.detail.cell("TerminsStundas").onPrint = [](const BandPrint& print, QString& text) {
    if (print.row()["TerminsStundas"].toDouble() <= 0) text.clear();
  };
}
