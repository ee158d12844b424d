#include "reports/ui/darbu_apjomu_atlikums.h"

#include "platform/base/numbers.h"

namespace {

constexpr int kAccepted = 3;

const std::vector<Column> kColumns{
    {.field = "DARBS", .heading = "Darbs", .width = 45_mm, .sheet = Text("DARBS")},
    {.field = "PRODUKTS", .heading = "Produkts", .width = 45_mm, .sheet = Text("PRODUKTS")},
    {.field = "STUNDU_SK",
     .heading = "Plānotās (h)",
     .width = 18_mm,
     .mask = "0",
     .sheet = Number("PLANOTS_H")},
    {.field = "ShIzdarits_h",
     .heading = "Izdarītais (h)",
     .width = 18_mm,
     .sheet = Number("IZDARITS_H")},
    {.field = "IzdaritsProc",
     .heading = "Izdarītie %",
     .width = 18_mm,
     .mask = "0",
     .sheet = Number("IzdaritsProc")},
    {.field = "DARBINIEKU_SK",
     .heading = "Darbinieku skaits",
     .width = 20_mm,
     .sheet = Number("DARBIN_SK")},
    {.field = "PLAN_CILV_H",
     .heading = "Plānotās cilvēk.h",
     .width = 26_mm,
     .sheet = Number("PLANOTS_CILV_H")},
};

/// The share done of the planned hours, in per cent; none without planned hours.
std::optional<double> ShareDone(double done, double planned) {
  if (planned <= 0) return std::nullopt;
  return done / planned * 100.0;
}

}  // namespace

TPrDarbuApjomuAtlikums::TPrDarbuApjomuAtlikums(QObject* owner)
    : ReportForm(
          owner,
          {.title = "Darbu apjomu atlikums ",
           .select = "SELECT N_DARBS.GNOS DARBS, N_PRODUKTS.GNOS PRODUKTS, "
                     "O_ZQ_DARBI.STUNDU_SK, O_ZQ_DARBI.DARBINIEKU_SK, "
                     "O_ZQ_DARBI.STUNDU_SK*O_ZQ_DARBI.DARBINIEKU_SK PLAN_CILV_H, "
                     "O_ZQ_DARBI.KONTROLE "
                     "FROM O_ZQ_DARBI, O_ZQ_PRODUKTS, N_KLPREC N_DARBS, "
                     "N_KLPREC N_PRODUKTS "
                     "WHERE O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
                     "AND O_ZQ_DARBI.ISPRECE = N_DARBS.ISN "
                     "AND COALESCE(O_ZQ_PRODUKTS.VAR_DARBU,0)=1 "
                     "AND EXISTS (SELECT O_ZQ_DARBI2.ISZQPRODUKTS FROM O_ZQ_DARBI O_ZQ_DARBI2 "
                     "WHERE O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI2.ISZQPRODUKTS "
                     "AND COALESCE(O_ZQ_DARBI2.KONTROLE,0)!=3) "
                     "AND O_ZQ_PRODUKTS.ISPRODUKTS = N_PRODUKTS.ISN ",
           // The works of one name stand in the order in which they were entered.
           .tail = " ORDER BY N_DARBS.GNOS COLLATE LV, O_ZQ_DARBI.ISN",
           .columns = kColumns,
           .sheetFile = "DarbuApjomuAtlikums.XLSX"}) {}

ReportForm::Calculations TPrDarbuApjomuAtlikums::calculations() const {
  return {
      {"ShIzdarits_h",
       [](const Record& row) -> Value {
         return row["KONTROLE"].toInt() == kAccepted ? row["STUNDU_SK"].toDouble() : 0.0;
       }},
      {"IzdaritsProc",
       [](const Record& row) -> Value {
         return ShareDone(row["ShIzdarits_h"].toDouble(), row["STUNDU_SK"].toDouble());
       }},
  };
}

void TPrDarbuApjomuAtlikums::shape(Report& report) {
  Band footer = ColumnsBand(kColumns, [](const Column& column) -> std::optional<Cell> {
    Cell cell;
    if (column.field == "DARBS") {
      cell = Data("DARBS", 0, 0);
    } else if (column.field == "PRODUKTS") {
      cell = Label("SUMMA", 0, 0);
    } else if (column.field == "STUNDU_SK") {
      cell = Sum("STUNDU_SK", 0, 0, "0");
      cell.name = "SumPlanots";
    } else if (column.field == "ShIzdarits_h") {
      cell = Sum("ShIzdarits_h", 0, 0);
      cell.name = "SumIzdarits";
    } else if (column.field == "IzdaritsProc") {
      cell = Label({}, 0, 0, Qt::AlignRight);
      cell.name = "QRLabel8";
      cell.onPrint = [](const BandPrint& print, QString& text) {
        const auto share = ShareDone(print.sum("SumIzdarits"), print.sum("SumPlanots"));
        text = share ? FormatNumber(*share, u"0.0") : QString{};
      };
    } else if (column.field == "PLAN_CILV_H") {
      cell = Sum("PLAN_CILV_H", 0, 0);
      cell.name = "SumPlanCilvH";
    } else {
      return std::nullopt;
    }
    cell.style.bold = true;
    return cell;
  });
  footer.name = "bndGroupFooter";
  footer.afterPrint = [this](BandPrint& print) {
    PrintedRows = 0;  // each name's rows start white
    copySums(print);
  };
  report.groups.push_back(
      {.key = ByField("DARBS"), .header = {.name = "QRGroup1", .height = 0}, .footer = footer});
}

void TPrDarbuApjomuAtlikums::copySums(const BandPrint& print) {
  TExcelExport* copy = sheet();
  if (!copy) return;
  const double planned = print.sum("SumPlanots");
  const double done = print.sum("SumIzdarits");
  copy->SetValue("PRODUKTS", "SUMMA");
  copy->SetValue("PLANOTS_H", NumberText(planned));
  copy->SetValue("IZDARITS_H", NumberText(done));
  if (const auto share = ShareDone(done, planned))
    copy->SetValue("IzdaritsProc", NumberText(*share));
  copy->SetValue("PLANOTS_CILV_H", NumberText(print.sum("SumPlanCilvH")));
  copy->InsertLine();
}
