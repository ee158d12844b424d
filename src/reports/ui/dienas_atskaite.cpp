#include "reports/ui/dienas_atskaite.h"

#include "platform/seat/clock.h"
#include "platform/ui/form.h"
#include "reports/ui/dienas_atskaite_print.h"

namespace {

const std::vector<Column> kColumns{
    {.field = "PRODUKTS", .heading = "Produkts", .width = 60_mm, .sheet = Text("PRODUKTS")},
    {.field = "STUNDU_SK",
     .heading = "Gala termiņš (h)",
     .width = 26_mm,
     .sheet = Number("GalaTermins_H")},
    {.field = "PLANOTS",
     .heading = "Plānotās izdarīt (h)",
     .width = 26_mm,
     .sheet = Number("Planots_H")},
    {.field = "IZDARITS",
     .heading = "No termiņa izdarīts (h)",
     .width = 26_mm,
     .sheet = Number("Izdarits_H")},
    {.field = "Sarazots",
     .heading = "Saražots %",
     .width = 26_mm,
     .mask = "0.0",
     .sheet = Number("Sarazots_Proc")},
    {.field = "PlanaIzpilde",
     .heading = "Plāna izpilde %",
     .width = 26_mm,
     .mask = "0.0",
     .sheet = Number("Plana_Proc")},
};

/// How much of the hours is done, in per cent; none without hours.
Value ShareDone(double hours, double done) {
  if (hours <= 0) return {};
  return 100 - (hours - done) / hours * 100;
}

}  // namespace

TPrDienasAtskaite::TPrDienasAtskaite(QObject* owner)
    : ReportForm(owner, {.title = "Dienas atskaite uz ",
                         .hasPeriod = false,
                         .select = "SELECT N_PRODUKTS.GNOS PRODUKTS, O_ZQ_PRODUKTS.ISN, "
                                   "SUM(O_ZQ_DARBI.STUNDU_SK) STUNDU_SK, "
                                   "(SELECT SUM(O_ZQ_DARBI2.STUNDU_SK) FROM O_ZQ_DARBI O_ZQ_DARBI2 "
                                   "WHERE O_ZQ_DARBI2.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                                   "AND O_ZQ_DARBI2.PLAN_START<:TAGAD) PLANOTS, "
                                   "(SELECT SUM(O_ZQ_DARBI2.STUNDU_SK) FROM O_ZQ_DARBI O_ZQ_DARBI2 "
                                   "WHERE O_ZQ_DARBI2.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                                   "AND O_ZQ_DARBI2.KONTROLE=3) IZDARITS "
                                   "FROM O_ZQ_PRODUKTS, O_ZQ_DARBI, N_KLPREC N_PRODUKTS "
                                   "WHERE O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
                                   "AND O_ZQ_PRODUKTS.ISPRODUKTS = N_PRODUKTS.ISN "
                                   "AND COALESCE(O_ZQ_PRODUKTS.VAR_DARBU,0)=1 "
                                   "AND EXISTS (SELECT O_ZQ_DARBI2.ISN FROM O_ZQ_DARBI O_ZQ_DARBI2 "
                                   "WHERE O_ZQ_DARBI2.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                                   "AND COALESCE(O_ZQ_DARBI2.KONTROLE,0)!=3)",
                         .tail = " GROUP BY N_PRODUKTS.GNOS, O_ZQ_PRODUKTS.ISN",
                         .columns = kColumns,
                         .sheetFile = "DienasAtskaite.XLSX",
                         .caption = "Dienas atskaite"}) {}

Params TPrDienasAtskaite::params() const {
  // The seat's clock, which also dates the heading, says what is due by now.
  return {{"TAGAD", Now()}};
}

QString TPrDienasAtskaite::heading() const { return spec().title + DateText(Now()); }

ReportForm::Calculations TPrDienasAtskaite::calculations() const {
  return {
      {"Sarazots",
       [](const Record& row) {
         return ShareDone(row["STUNDU_SK"].toDouble(), row["IZDARITS"].toDouble());
       }},
      {"PlanaIzpilde",
       [](const Record& row) {
         return ShareDone(row["PLANOTS"].toDouble(), row["IZDARITS"].toDouble());
       }},
  };
}

void PreviewDailyReport(QWidget* owner) { Ensure(PrDienasAtskaite, owner).Preview(owner); }

void ExportDailyReportPdf(QWidget* owner, const QString& path) {
  Ensure(PrDienasAtskaite, owner).ExportPdf(path);
}
