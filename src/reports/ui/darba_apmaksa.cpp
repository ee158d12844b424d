#include "reports/ui/darba_apmaksa.h"

#include "common/main_form_dati.h"
#include "reports/report_period.h"

namespace {

const std::vector<Column> kColumns{
    {.field = "DARBINIEKS",
     .heading = "Darbinieks",
     .width = 103.5_mm,
     .sheet = Text("DARBINIEKS")},
    {.field = "Brutto",
     .heading = "Samaksa BRUTO (€)",
     .width = 18_mm,
     .mask = "0.00",
     .sheet = Number("SamaksaBRUTO"),
     .alignment = Qt::AlignHCenter},
    {.field = "Netto",
     .heading = "Summa NETO (€)",
     .width = 19.6_mm,
     .mask = "0.00",
     .sheet = Number("SummaNETO"),
     .alignment = Qt::AlignHCenter},
    {.field = "STUNDAS_LIKME",
     .heading = "Darbiniekam piešķirtā stundas likme mēnesī (€/h)",
     .width = 19.6_mm,
     .mask = "0.00",
     .sheet = Number("PieskirtaLikme"),
     .alignment = Qt::AlignHCenter},
    {.field = "StundasLikmeCalc",
     .heading = "Nostrādātā un aprēķinātā stundas likme mēnesī (€/h)",
     .width = 25.4_mm,
     .mask = "0.00",
     .sheet = Number("NostradataLikme"),
     .alignment = Qt::AlignHCenter},
};

}  // namespace

TPrDarbaApmaksa::TPrDarbaApmaksa(QObject* owner)
    : ReportForm(
          owner,
          {.title = "Darba apmaksa ",
           .select = "SELECT O_ZQ_TIME.ISAGENTS, N_AGENTS.GNOS DARBINIEKS, N_AGENTS.STUNDAS_LIKME, "
                     "SUM(O_ZQ_TIME.TIME_END - O_ZQ_TIME.TIME_START) DARBA_LAIKS "
                     "FROM O_ZQ_TIME, N_AGENTS, O_ZQ_DARBI "
                     "WHERE O_ZQ_TIME.ISAGENTS = N_AGENTS.ISN "
                     "AND O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN "
                     "AND O_ZQ_TIME.TIME_END IS NOT NULL AND O_ZQ_DARBI.KONTROLE = 3 "
                     "AND O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ ",
           .tail = " GROUP BY O_ZQ_TIME.ISAGENTS, N_AGENTS.GNOS, N_AGENTS.STUNDAS_LIKME "
                   "ORDER BY N_AGENTS.GNOS COLLATE LV",
           .columns = kColumns,
           .sheetFile = "DarbaApmaksa.XLSX"}) {}

void TPrDarbaApmaksa::prepare() {
  // Each accepted work's share for each worker who clocked on it in the period, open records
  // too, summed by worker: whom the selection leaves out still takes a share.
  pay_.clear();
  const std::vector<Record> shares = Db().rows(
      "SELECT W.ISAGENTS, SUM(D.NETO_SUMMA / N.WORKERS) NETO, "
      "SUM((D.NETO_SUMMA + COALESCE(D.IIN_SUMMA, 0) + COALESCE(D.VSOI_SUMMA, 0)) / N.WORKERS) "
      "BRUTO "
      "FROM (SELECT DISTINCT O_ZQ_TIME.ISAGENTS, O_ZQ_TIME.ISZQDARBI FROM O_ZQ_TIME "
      "      WHERE O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ) W "
      "JOIN (SELECT O_ZQ_TIME.ISZQDARBI, COUNT(DISTINCT O_ZQ_TIME.ISAGENTS) WORKERS "
      "      FROM O_ZQ_TIME WHERE O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ "
      "      GROUP BY O_ZQ_TIME.ISZQDARBI) N ON N.ISZQDARBI = W.ISZQDARBI "
      "JOIN O_ZQ_DARBI D ON D.ISN = W.ISZQDARBI "
      "WHERE D.KONTROLE = 3 "
      "GROUP BY W.ISAGENTS",
      PeriodParams(PeriodFrom, PeriodTo));
  for (const Record& share : shares) {
    pay_[share["ISAGENTS"].toInt()] = {share["NETO"].toDouble(), share["BRUTO"].toDouble()};
  }
}

ReportForm::Calculations TPrDarbaApmaksa::calculations() const {
  const auto payOf = [this](const Record& row) {
    const auto found = pay_.find(row["ISAGENTS"].toInt());
    return found == pay_.end() ? Pay{} : found->second;
  };
  return {
      {"Brutto", [payOf](const Record& row) -> Value { return payOf(row).gross; }},
      {"Netto", [payOf](const Record& row) -> Value { return payOf(row).net; }},
      {"StundasLikmeCalc",
       [payOf](const Record& row) -> Value {
         const double days = row["DARBA_LAIKS"].toDouble();
         if (days <= 0) return {};
         return payOf(row).gross / (days * 24);
       }},
  };
}
