#include "reports/ui/laika_paterins_darbam.h"

namespace {

std::vector<Column> TimeSpentColumns() {
  const auto figure = [](const char* field, const char* heading, const char* sheet,
                         const char* mask = "") {
    return Column{
        .field = field, .heading = heading, .width = 17_mm, .mask = mask, .sheet = Number(sheet)};
  };
  return {
      {.field = "DARBS", .heading = "Darbs", .width = 41_mm, .sheet = Text("DARBS")},
      {.field = "DARBU_GRUPA",
       .heading = "Darbu grupa",
       .width = 28_mm,
       .sheet = Text("DARBU_GRUPA")},
      {.field = "DARBINIEKS", .heading = "Darbinieks", .width = 32_mm, .sheet = Text("DARBINIEKS")},
      {.field = "PRODUKTS", .heading = "Produkts", .width = 40_mm, .sheet = Text("PRODUKTS")},
      figure("STUNDU_SK", "Plānots (Darba h)", "PLAN_DARBA_H"),
      figure("PadaritsDarbaH", "Padarīts (Darba h)", "PADARITS_DARBA_H", "0.00"),
      figure("Produktivitate", "Produkti vitāte (%)", "PRODUKTIVITATE", "0.0"),
      figure("PLAN_CILV_H", "Plānots cilvēk h", "PLAN_CILV_H"),
      figure("PADARITS_H", "Padarīts cilvēk h", "PADARITS_CILV_H", "0.00"),
      figure("DARBINIEKU_SK", "Darbiniek. skaits", "DARBINIEKU_SK"),
      figure("VirsDarbaH", "Virs darbs.h", "VIRS_DARBA_H", "0.00"),
      figure("VirsCilvH", "Virs cilvēk.h", "VIRS_CILV_H", "0.00"),
  };
}

}  // namespace

TPrLaikaPaterinsDarbam::TPrLaikaPaterinsDarbam(QObject* owner)
    : ReportForm(
          owner,
          {.title = "Laika patēriņš konkrētam darbam ",
           .select =
               "SELECT N_DARBS.GNOS DARBS, N_PRGRUP.GNOS DARBU_GRUPA, N_AGENTS.GNOS DARBINIEKS, "
               "N_PRODUKTS.GNOS PRODUKTS, O_ZQ_DARBI.STUNDU_SK, "
               "SUM(O_ZQ_TIME.TIME_END - O_ZQ_TIME.TIME_START) * 24 PADARITS_H, "
               "O_ZQ_DARBI.DARBINIEKU_SK, "
               "O_ZQ_DARBI.STUNDU_SK * O_ZQ_DARBI.DARBINIEKU_SK PLAN_CILV_H "
               "FROM O_ZQ_DARBI "
               "JOIN N_KLPREC N_DARBS ON O_ZQ_DARBI.ISPRECE = N_DARBS.ISN "
               "JOIN N_PRGRUP ON N_DARBS.ISPRGRUPA = N_PRGRUP.ISN "
               "JOIN O_ZQ_PRODUKTS ON O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
               "JOIN O_ZQ_TIME ON O_ZQ_DARBI.ISN = O_ZQ_TIME.ISZQDARBI "
               "JOIN N_KLPREC N_PRODUKTS ON O_ZQ_PRODUKTS.ISPRODUKTS = N_PRODUKTS.ISN "
               "JOIN N_AGENTS ON O_ZQ_TIME.ISAGENTS = N_AGENTS.ISN "
               "WHERE O_ZQ_TIME.TIME_END > '01.01.1900' "
               "AND O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ ",
           .tail = " GROUP BY N_DARBS.GNOS, N_PRGRUP.GNOS, N_AGENTS.GNOS, N_PRODUKTS.GNOS, "
                   "O_ZQ_DARBI.STUNDU_SK, O_ZQ_DARBI.DARBINIEKU_SK "
                   "ORDER BY N_DARBS.GNOS COLLATE LV, N_PRGRUP.GNOS COLLATE LV, N_AGENTS.GNOS "
                   "COLLATE LV, "
                   "N_PRODUKTS.GNOS COLLATE LV",
           .columns = TimeSpentColumns(),
           .sheetFile = "LaikaPaterinsDarbam.XLSX",
           .orientation = Orientation::Landscape}) {}

QStringList TPrLaikaPaterinsDarbam::conditions() const {
  return {WorkFilter, WorkGroupDarbsFilter, WorkerFilter, ProductFilter};
}

ReportForm::TitleLines TPrLaikaPaterinsDarbam::titleLines() const {
  return {{"Darbs(-i) :", DarbiAtlase},
          {"Darbu grupa(-s) :", DarbuGrupasAtlase},
          {"Darbinieks (-i):", DarbiniekiAtlase},
          {"Produkts (-i):", ProduktiAtlase}};
}

ReportForm::Calculations TPrLaikaPaterinsDarbam::calculations() const {
  // Done hours are counted per planned worker; with no planned workers there is nothing to
  // compare with, and the productivity stays empty too.
  const auto perWorker = [](const Record& row) -> std::optional<double> {
    const int workers = row["DARBINIEKU_SK"].toInt();
    if (workers <= 0) return std::nullopt;
    return row["PADARITS_H"].toDouble() / workers;
  };
  return {
      {"PadaritsDarbaH", [=](const Record& row) { return Value{perWorker(row)}; }},
      {"Produktivitate",
       [=](const Record& row) -> Value {
         const double planned = row["STUNDU_SK"].toDouble();
         const auto done = perWorker(row);
         if (planned <= 0 || !done) return {};
         return (1 - *done / planned) * 100 + 100;
       }},
      {"VirsDarbaH",
       [](const Record& row) -> Value {
         const int workers = row["DARBINIEKU_SK"].toInt();
         if (workers <= 0) return {};
         return row["PADARITS_H"].toDouble() - row["PLAN_CILV_H"].toDouble() / workers;
       }},
      {"VirsCilvH",
       [](const Record& row) {
         return Value{row["PADARITS_H"].toDouble() - row["PLAN_CILV_H"].toDouble()};
       }},
  };
}
