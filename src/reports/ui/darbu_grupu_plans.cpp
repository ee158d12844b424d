#include "reports/ui/darbu_grupu_plans.h"

#include "platform/base/numbers.h"
#include "platform/seat/clock.h"

namespace {

const std::vector<Column> kColumns{
    {.field = "DARBU_GRUPA",
     .heading = "Darbu grupa",
     .width = 40_mm,
     .sheet = Text("DARBU_GRUPA")},
    {.field = "PRODUKTS", .heading = "Produkts", .width = 46_mm, .sheet = Text("PRODUKTS")},
    {.field = "IZPILDITS_H",
     .heading = "Izdarītais (h)",
     .width = 20_mm,
     .mask = "0.0",
     .sheet = Number("IZPILDITS_H")},
    {.field = "STUNDU_SK",
     .heading = "Plānotais (h)",
     .width = 20_mm,
     .mask = "0.0",
     .sheet = Number("STUNDU_SK")},
    {.field = "IzdaritsProc",
     .heading = "Izdarītais %",
     .width = 20_mm,
     .mask = "0.00",
     .sheet = Number("IzdaritsProc")},
    {.field = "Atlik_H",
     .heading = "Atlikušas (h)",
     .width = 22_mm,
     .mask = "0.0",
     .sheet = Number("Atlik_H")},
    {.field = "AtlikProc", .heading = "Atlik. (%)", .width = 22_mm, .mask = "0.00"},
    // The spreadsheet takes the remaining share as a text with its per cent sign.
    {.field = "ShAtlikProc", .width = 0, .sheet = Text("AtlikProc")},
};

/// A share of the planned hours, in per cent; none without planned hours.
Value ShareOf(double hours, double planned) {
  if (planned <= 0) return {};
  return hours / planned * 100.0;
}

}  // namespace

TPrDarbuGrupuPlans::TPrDarbuGrupuPlans(QObject* owner)
    : ReportForm(
          owner,
          {.title = "Darbu grupu plāns uz ",
           .hasPeriod = false,
           // The hours of each work are summed on the server, from the time records of that work.
           .select = "SELECT N_PRGRUP.GNOS DARBU_GRUPA, N_PRODUKTS.GNOS PRODUKTS, "
                     "SUM(O_ZQ_DARBI.STUNDU_SK) STUNDU_SK, "
                     "SUM((SELECT SUM(O_ZQ_TIME.TIME_END-O_ZQ_TIME.TIME_START)*24 FROM O_ZQ_TIME "
                     "WHERE O_ZQ_TIME.ISZQDARBI=O_ZQ_DARBI.ISN "
                     "AND O_ZQ_TIME.TIME_END>'01.01.1900')) IZPILDITS_H "
                     "FROM O_ZQ_DARBI, N_PRGRUP, N_KLPREC, N_KLPREC N_PRODUKTS, O_ZQ_PRODUKTS "
                     "WHERE O_ZQ_DARBI.ISPRECE = N_KLPREC.ISN "
                     "AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
                     "AND O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                     "AND N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
                     "AND COALESCE(O_ZQ_PRODUKTS.VAR_DARBU,0)=1 "
                     "AND EXISTS (SELECT O_ZQ_DARBI2.ISZQPRODUKTS FROM O_ZQ_DARBI O_ZQ_DARBI2 "
                     "WHERE O_ZQ_DARBI2.ISZQPRODUKTS=O_ZQ_PRODUKTS.ISN "
                     "AND COALESCE(O_ZQ_DARBI2.KONTROLE,0)!=3)",
           .tail = " GROUP BY N_PRGRUP.GNOS, N_PRODUKTS.GNOS "
                   "ORDER BY N_PRGRUP.GNOS COLLATE LV, N_PRODUKTS.GNOS COLLATE LV",
           .columns = kColumns,
           .sheetFile = "DarbuGrupuPlans.XLSX",
           .caption = "Darbu grupu plāns"}) {}

QString TPrDarbuGrupuPlans::heading() const {
  const Moment now = Now();
  return spec().title + DateText(now) + ' ' + TimeText(now);
}

ReportForm::Calculations TPrDarbuGrupuPlans::calculations() const {
  return {
      {"Atlik_H",
       [](const Record& row) -> Value {
         return row["STUNDU_SK"].toDouble() - row["IZPILDITS_H"].toDouble();
       }},
      {"IzdaritsProc",
       [](const Record& row) {
         return ShareOf(row["IZPILDITS_H"].toDouble(), row["STUNDU_SK"].toDouble());
       }},
      {"AtlikProc",
       [](const Record& row) {
         return ShareOf(row["Atlik_H"].toDouble(), row["STUNDU_SK"].toDouble());
       }},
      {"ShAtlikProc",
       [](const Record& row) -> Value {
         return FormatNumber(row["AtlikProc"].toDouble(), u"0.00") + '%';
       }},
  };
}
