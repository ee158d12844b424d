#include "reports/ui/produkta_raz_salidzin.h"

TPrProduktaRazSalidzin::TPrProduktaRazSalidzin(QObject* owner)
    : ReportForm(
          owner,
          {.title = "Produkta ražošanas salīdzinājums ",
           .select = "SELECT N_DARBS.GNOS DARBS, N_DEPART.GNOS NODALA, N_PRODUKTS.GNOS PRODUKTS, "
                     "O_ZQ_DARBI.STUNDU_SK, "
                     "SUM(O_ZQ_TIME.TIME_END - O_ZQ_TIME.TIME_START) * 24 PADARITS_H "
                     "FROM O_ZQ_DARBI "
                     "JOIN O_ZQ_PRODUKTS ON O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
                     "JOIN O_ZQ_TIME ON O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN "
                     "JOIN N_KLPREC N_DARBS ON N_DARBS.ISN = O_ZQ_DARBI.ISPRECE "
                     "JOIN N_DEPART ON N_DEPART.ISN = O_ZQ_PRODUKTS.ISNODALA "
                     "JOIN N_KLPREC N_PRODUKTS ON N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
                     "WHERE COALESCE(O_ZQ_PRODUKTS.VAR_DARBU, 0) = 1 "
                     "AND O_ZQ_TIME.TIME_END > '01.01.1900' "
                     "AND O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ ",
           .tail = " GROUP BY N_DARBS.GNOS, N_DEPART.GNOS, N_PRODUKTS.GNOS, O_ZQ_DARBI.STUNDU_SK "
                   "ORDER BY N_DARBS.GNOS COLLATE LV, N_DEPART.GNOS COLLATE LV, N_PRODUKTS.GNOS "
                   "COLLATE LV",
           .columns =
               {{.field = "DARBS", .heading = "Darbs", .width = 50_mm, .sheet = Text("DARBS")},
                {.field = "NODALA", .heading = "Stacija", .width = 35_mm, .sheet = Text("STACIJA")},
                {.field = "PRODUKTS",
                 .heading = "Produkts",
                 .width = 45_mm,
                 .sheet = Text("PRODUKTS")},
                {.field = "PadaritsProc",
                 .heading = "Padarīts (%)",
                 .width = 20_mm,
                 .mask = "0.00",
                 .sheet = Number("PADARITS_PROC")},
                {.field = "PADARITS_H",
                 .heading = "Padarīts (h)",
                 .width = 20_mm,
                 .mask = "0.00",
                 .sheet = Number("PADARITS_H")},
                {.field = "STUNDU_SK",
                 .heading = "Plānotās (h)",
                 .width = 20_mm,
                 .mask = "0.00",
                 .sheet = Number("PLANOTS_H")}},
           .sheetFile = "ProduktaRazosanasSalidzinajums.XLSX"}) {}

QStringList TPrProduktaRazSalidzin::conditions() const {
  return {WorkFilter, StationFilter, ProductFilter};
}

ReportForm::TitleLines TPrProduktaRazSalidzin::titleLines() const {
  return {{"Darbs(-i) :", DarbiAtlase},
          {"Stacija (-s):", StacijasAtlase},
          {"Produkts (-i):", ProduktiAtlase}};
}

ReportForm::Calculations TPrProduktaRazSalidzin::calculations() const {
  return {{"PadaritsProc", [](const Record& row) -> Value {
             const double done = row["PADARITS_H"].toDouble();
             if (done <= 0) return {};
             return 100 * row["STUNDU_SK"].toDouble() / done;
           }}};
}

void TPrProduktaRazSalidzin::shape(Report& report) {
  report.detail.beforePrint = [this](BandPrint&) {
    PrintedRows = printedBefore_++;
    return true;
  };
}
