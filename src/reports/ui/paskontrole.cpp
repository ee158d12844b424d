#include "reports/ui/paskontrole.h"

TPrPaskontrole::TPrPaskontrole(QObject* owner)
    : ReportForm(
          owner,
          {.title = "Paškontroles atskaite ",
           .hasPeriod = false,
           .select = "SELECT N_PRODUKTS.GNOS PRODUKTS, N_DARBS.GNOS DARBS, "
                     "(SELECT FIRST 1 N_WORKER.GNOS FROM O_ZQ_TIME "
                     "JOIN N_AGENTS N_WORKER ON N_WORKER.ISN = O_ZQ_TIME.ISAGENTS "
                     "WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN "
                     "ORDER BY O_ZQ_TIME.TIME_START, O_ZQ_TIME.ISN) DARBINIEKS, "
                     "N_AGENTS.GNOS KONTROLETAJS, O_ZQ_DARBI.MERIERICE, O_ZQ_DARBI.KONTROLE_LAIKS "
                     "FROM O_ZQ_PRODUKTS "
                     "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                     "JOIN N_KLPREC N_PRODUKTS ON N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
                     "JOIN N_KLPREC N_DARBS ON N_DARBS.ISN = O_ZQ_DARBI.ISPRECE "
                     "JOIN N_AGENTS ON N_AGENTS.ISN = O_ZQ_DARBI.ISKONTROLETAJS "
                     "WHERE COALESCE(O_ZQ_DARBI.KONTROLE, 0) = 3 ",
           .tail = " ORDER BY N_PRODUKTS.GNOS COLLATE LV, N_DARBS.GNOS COLLATE LV",
           .columns =
               {{.field = "PRODUKTS", .width = 0, .sheet = Text("PRODUKTS")},
                {.field = "DARBS", .heading = "Darbs", .width = 62_mm, .sheet = Text("DARBS")},
                {.field = "DARBINIEKS",
                 .heading = "Darbinieks",
                 .width = 45_mm,
                 .sheet = Text("DARBINIEKS")},
                {.field = "KONTROLETAJS",
                 .heading = "Kontrolētājs",
                 .width = 45_mm,
                 .sheet = Text("KONTROLETAJS")},
                {.field = "MERIERICE",
                 .heading = "Mērierīce",
                 .width = 50_mm,
                 .sheet = Text("MERIERICE")},
                {.field = "KONTROLE_LAIKS",
                 .heading = "Datums",
                 .width = 25_mm,
                 .mask = "dd.MM.yyyy",
                 .sheet = Text("KONTROLE_LAIKS"),
                 .alignment = Qt::AlignLeft},
                {.field = "Paraksts", .heading = "Paraksts", .width = 50_mm}},
           .sheetFile = "Paskontrole.XLSX",
           .orientation = Orientation::Landscape,
           .caption = "Paškontroles atskaite"}) {}

QStringList TPrPaskontrole::conditions() const {
  const QString workers = WorkerFilter.isEmpty()
                              ? QString{}
                              : " EXISTS (SELECT 1 FROM O_ZQ_TIME "
                                "WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN AND" +
                                    WorkerFilter + ")";
  return {workers, WorkFilter, ProductFilter};
}

ReportForm::TitleLines TPrPaskontrole::titleLines() const {
  return {{"Darbinieks (-i):", DarbiniekiAtlase},
          {"Darbs(-i) :", DarbiAtlase},
          {"Produkts (-i):", ProduktiAtlase}};
}

ReportForm::Calculations TPrPaskontrole::calculations() const {
  return {{"Paraksts", [](const Record&) { return Value{}; }}};
}

void TPrPaskontrole::shape(Report& report) {
  Cell product = Data("PRODUKTS", 0.7_mm, report.page.width() - 1.4_mm);
  product.style.bold = true;
  product.stretches = true;
  report.groups.push_back(
      {.key = ByField("PRODUKTS"),
       .header = {.name = "QRGroup1",
                  .height = 5_mm,
                  .cells = {product},
                  // In the spreadsheet, a line that names the product comes before its works.
                  .afterPrint =
                      [this](BandPrint& print) {
                        if (!sheet()) return;
                        sheet()->SetValue("PRODUKTS", print.row()["PRODUKTS"].toText());
                        sheet()->InsertLine();
                      }},
       .footer = Band{.name = "bndGroupFooter", .height = 0, .afterPrint = [this](BandPrint&) {
                        PrintedRows = 0;
                      }}});
}
