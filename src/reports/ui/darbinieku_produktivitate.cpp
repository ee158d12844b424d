#include "reports/ui/darbinieku_produktivitate.h"

namespace {

const std::vector<Column> kColumns{
    {.field = "DARBINIEKS", .heading = "Darbinieks", .width = 61.9_mm, .sheet = Text("DARBINIEKS")},
    {.field = "DARBS", .heading = "Darbs", .width = 59.8_mm, .sheet = Text("DARBS")},
};

}  // namespace

// The inner statement has a row for each worker and work, so that the work's planned hours count
// once for the worker; the outer one sums them by catalogue work.
TPrDarbiniekuProduktivitate::TPrDarbiniekuProduktivitate(QObject* owner)
    : ProductivityReport(
          owner,
          {.title = "Darbinieku produktivitāte ",
           .select = "SELECT DARBINIEKS, DARBS, SUM(PLANOTAS_H) PLANOTAS_H, "
                     "SUM(IZPILDITS_H) IZPILDITS_H FROM ("
                     "SELECT N_AGENTS.GNOS DARBINIEKS, O_ZQ_TIME.ISAGENTS, N_KLPREC.GNOS DARBS, "
                     "O_ZQ_DARBI.ISPRECE, MAX(O_ZQ_DARBI.STUNDU_SK) PLANOTAS_H, "
                     "SUM(O_ZQ_TIME.TIME_END - O_ZQ_TIME.TIME_START) * 24 IZPILDITS_H "
                     "FROM O_ZQ_TIME, O_ZQ_DARBI, N_AGENTS, N_KLPREC "
                     "WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN "
                     "AND O_ZQ_DARBI.ISPRECE = N_KLPREC.ISN "
                     "AND O_ZQ_TIME.ISAGENTS = N_AGENTS.ISN "
                     "AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) = 3 "
                     "AND O_ZQ_TIME.TIME_END > '01.01.1900' "
                     "AND O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ ",
           .tail =
               " GROUP BY N_AGENTS.GNOS, O_ZQ_TIME.ISAGENTS, N_KLPREC.GNOS, O_ZQ_DARBI.ISPRECE, "
               "O_ZQ_TIME.ISZQDARBI) W "
               "GROUP BY DARBINIEKS, ISAGENTS, DARBS, ISPRECE ORDER BY",
           .columns = WithHoursColumns(kColumns),
           .sheetFile = "DarbiniekuProduktivitate.XLSX"},
          "DARBINIEKS") {}
