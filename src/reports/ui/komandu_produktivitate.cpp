#include "reports/ui/komandu_produktivitate.h"

#include "common/main_form_dati.h"
#include "common/reserved_rows.h"
#include "reports/report_period.h"

namespace {

constexpr int kLongestMembers = 250;

const std::vector<Column> kColumns{
    {.field = "ShKomanda", .heading = "Komanda", .width = 21.7_mm, .sheet = Text("KOMANDA")},
    {.field = "Darbinieki", .heading = "Darbinieks", .width = 51.9_mm, .sheet = Text("DARBINIEKI")},
    {.field = "DARBS", .heading = "Darbs", .width = 48.9_mm, .sheet = Text("DARBS")},
};

}  // namespace

// A record of no team counts as the reserved row's. The inner statement has a row for each team,
// worker and work, so that the work's planned hours count once for each worker; the outer one sums
// them by team and catalogue work.
TPrKomanduProduktivitate::TPrKomanduProduktivitate(QObject* owner)
    : ProductivityReport(
          owner,
          {.title = "Komandu produktivitāte ",
           .select = "SELECT KOMANDA, DARBS, ISKOMANDA, ISPRECE, SUM(PLANOTAS_H) PLANOTAS_H, "
                     "SUM(IZPILDITS_H) IZPILDITS_H FROM ("
                     "SELECT N_AGENTS.GNOS KOMANDA, COALESCE(O_ZQ_TIME.ISKOMANDA, 1) ISKOMANDA, "
                     "N_KLPREC.GNOS DARBS, O_ZQ_DARBI.ISPRECE, "
                     "MAX(O_ZQ_DARBI.STUNDU_SK) PLANOTAS_H, "
                     "SUM(O_ZQ_TIME.TIME_END - O_ZQ_TIME.TIME_START) * 24 IZPILDITS_H "
                     "FROM O_ZQ_TIME, O_ZQ_DARBI, N_AGENTS, N_KLPREC "
                     "WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN "
                     "AND O_ZQ_DARBI.ISPRECE = N_KLPREC.ISN "
                     "AND COALESCE(O_ZQ_TIME.ISKOMANDA, 1) = N_AGENTS.ISN "
                     "AND O_ZQ_TIME.TIME_END > '01.01.1900' "
                     "AND O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ ",
           .tail = " GROUP BY N_AGENTS.GNOS, COALESCE(O_ZQ_TIME.ISKOMANDA, 1), N_KLPREC.GNOS, "
                   "O_ZQ_DARBI.ISPRECE, O_ZQ_TIME.ISAGENTS, O_ZQ_TIME.ISZQDARBI) T "
                   "GROUP BY KOMANDA, ISKOMANDA, DARBS, ISPRECE ORDER BY",
           .columns = WithHoursColumns(kColumns),
           .sheetFile = "KomanduProduktivitate.XLSX"},
          "KOMANDA") {}

void TPrKomanduProduktivitate::prepare() {
  // Open records name their workers too, and no selection narrows the names.
  members_.clear();
  const std::vector<Record> names = Db().rows(
      "SELECT DISTINCT COALESCE(O_ZQ_TIME.ISKOMANDA, 1) ISKOMANDA, O_ZQ_DARBI.ISPRECE, "
      "N_AGENTS.GNOS DARBINIEKS "
      "FROM O_ZQ_TIME, O_ZQ_DARBI, N_AGENTS "
      "WHERE O_ZQ_TIME.ISAGENTS = N_AGENTS.ISN AND O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN "
      "AND O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ "
      "ORDER BY 1, 2, 3 COLLATE LV",
      PeriodParams(PeriodFrom, PeriodTo));
  for (const Record& name : names) {
    QString& list = members_[{name["ISKOMANDA"].toInt(), name["ISPRECE"].toInt()}];
    list += (list.isEmpty() ? "" : ",") + name["DARBINIEKS"].toText();
  }
}

ReportForm::Calculations TPrKomanduProduktivitate::calculations() const {
  Calculations all{
      {"Darbinieki",
       [this](const Record& row) -> Value {
         const auto found = members_.find({row["ISKOMANDA"].toInt(), row["ISPRECE"].toInt()});
         return found == members_.end() ? QString{} : found->second.left(kLongestMembers);
       }},
      {"ShKomanda",
       [](const Record& row) -> Value {
         return row["ISKOMANDA"].toInt() == kReservedRow ? QString{"Individuāli"}
                                                         : row["KOMANDA"].toText();
       }},
  };
  std::ranges::move(ProductivityReport::calculations(), std::back_inserter(all));
  return all;
}
