#include "reports/ui/darbinieku_nostradatais_laiks.h"

#include "common/main_form_dati.h"

namespace {

Column Hours(const QString& field, const QString& heading, const QString& sheet,
             const QString& mask = "0.00") {
  return {.field = field,
          .heading = heading,
          .width = 15.9_mm,
          .mask = mask,
          .sheet = Number(sheet),
          .alignment = Qt::AlignHCenter};
}

const std::vector<Column> kColumns{
    {.field = "DARBINIEKS", .heading = "Darbinieks", .width = 122_mm, .sheet = Text("DARBINIEKS")},
    Hours("DarbaStundas", "Darba stundu skaits", "DARBA_H", {}),
    Hours("IZPILDITS_H", "Nostrādātās darb stundas", "NOSTRADATS_H"),
    Hours("Virsstundas", "Virsstundas (h)", "VIRSSTUNDAS_H"),
    Hours("Apmeklejums", "Darba apmeklējums (%)", "PROCENTS"),
};

}  // namespace

TPrDarbiniekuNostradataisLaiks::TPrDarbiniekuNostradataisLaiks(QObject* owner)
    : ReportForm(
          owner,
          {.title = "Darbinieku nostrādātais laiks ",
           .select = "SELECT N_AGENTS.GNOS DARBINIEKS, "
                     "SUM(O_ZQ_TIME.TIME_END - O_ZQ_TIME.TIME_START) * 24 IZPILDITS_H "
                     "FROM O_ZQ_TIME, N_AGENTS "
                     "WHERE O_ZQ_TIME.ISAGENTS = N_AGENTS.ISN "
                     "AND O_ZQ_TIME.TIME_END > '01.01.1900' "
                     "AND O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ ",
           .tail = " GROUP BY N_AGENTS.GNOS, O_ZQ_TIME.ISAGENTS ORDER BY N_AGENTS.GNOS COLLATE LV",
           .columns = kColumns,
           .sheetFile = "DarbiniekuNostradataisLaiks.XLSX"}) {}

void TPrDarbiniekuNostradataisLaiks::prepare() {
  MonthlyHours = Db().value("SELECT ZQ_MEN_STUNDAS FROM N_ISI2").toDouble();
}

ReportForm::Calculations TPrDarbiniekuNostradataisLaiks::calculations() const {
  return {
      {"DarbaStundas", [this](const Record&) -> Value { return MonthlyHours; }},
      {"Virsstundas",
       [](const Record& row) -> Value {
         return row["IZPILDITS_H"].toDouble() - row["DarbaStundas"].toDouble();
       }},
      {"Apmeklejums",
       [](const Record& row) -> Value {
         const double monthly = row["DarbaStundas"].toDouble();
         if (monthly <= 0) return {};
         return row["IZPILDITS_H"].toDouble() / monthly * 100;
       }},
  };
}
