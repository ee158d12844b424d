#include "shopfloor/work_display.h"

#include <QStringList>

#include "calendar/work_control.h"
#include "common/main_form_dati.h"
#include "platform/base/numbers.h"
#include "platform/seat/clock.h"

namespace {

void ReadTeam(const TerminalWorker& worker, WorkDisplay& shown) {
  if (worker.team <= 0) return;
  QStringList mates;
  for (const Record& row : Db().query(
           "SELECT N_AGENTS.ISN, N_AGENTS.GNOS FROM N_AGENTS WHERE N_AGENTS.ISN = :ISPARENT "
           "OR (N_AGENTS.ISPARENT = :ISPARENT AND N_AGENTS.ISN <> :ISN) ORDER BY N_AGENTS.ISN",
           {{"ISPARENT", worker.team}, {"ISN", worker.key}})) {
    if (row.key() == worker.team) {
      shown.team = row["GNOS"].toText();
    } else {
      mates << row["GNOS"].toText();
    }
  }
  shown.teamMates = mates.join(", ");
}

}  // namespace

WorkDisplay ReadWorkDisplay(Key work, const TerminalWorker& worker) {
  WorkDisplay shown;
  ReadTeam(worker, shown);
  const Record row = Db().row(
      "SELECT O_ZQ_DARBI.DARBINIEKU_SK, O_ZQ_DARBI.STUNDU_SK, O_ZQ_DARBI.NETO_SUMMA, "
      "O_ZQ_DARBI.IIN_SUMMA, O_ZQ_DARBI.VSOI_SUMMA, O_ZQ_DARBI.PIEZIMES, "
      "O_ZQ_DARBI.KONTROLE_LAIKS, O_ZQ_DARBI.KONTROLE_PAPILDLAIKS, N_PRODUKTS.GNOS PRODUKTS, "
      "N_DARBS.GNOS DARBS, N_DEPART.GNOS STACIJA FROM O_ZQ_DARBI "
      "JOIN O_ZQ_PRODUKTS ON O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
      "JOIN N_KLPREC N_PRODUKTS ON O_ZQ_PRODUKTS.ISPRODUKTS = N_PRODUKTS.ISN "
      "JOIN N_KLPREC N_DARBS ON O_ZQ_DARBI.ISPRECE = N_DARBS.ISN "
      "JOIN N_DEPART ON O_ZQ_PRODUKTS.ISNODALA = N_DEPART.ISN WHERE O_ZQ_DARBI.ISN = :ISN",
      {{"ISN", work}});
  if (!row) return shown;

  shown.station = row["STACIJA"].toText();
  shown.product = row["PRODUKTS"].toText();
  shown.work = row["DARBS"].toText();
  shown.notes = row["PIEZIMES"].toText();

  Moment start = Now();
  const Moment end =
      ExpectedEndOfWork(start, FromHours(row["STUNDU_SK"].toDouble()),
                        row["KONTROLE_LAIKS"].toMoment(), row["KONTROLE_PAPILDLAIKS"].toDuration());
  shown.plannedStart = TerminalMomentText(start);
  shown.plannedEnd = TerminalMomentText(end);

  if (const int workers = row["DARBINIEKU_SK"].toInt(); workers != 0) {
    const double net = row["NETO_SUMMA"].toDouble();
    const double gross = net + row["IIN_SUMMA"].toDouble() + row["VSOI_SUMMA"].toDouble();
    shown.grossPay = FormatNumber(gross / workers, u"0.00");
    shown.netPay = FormatNumber(net / workers, u"0.00");
  }
  return shown;
}

QString TerminalMomentText(Moment moment) {
  return TimeText(moment).section(':', 0, 1) + ' ' + DateText(moment).left(5);
}
