#include "shopfloor/plan_team.h"

#include <QStringList>

#include "common/main_form_dati.h"
#include "common/reserved_rows.h"

namespace {

/// The longest text that O_ZQ_DARBUPLANS.DARBINIEKI holds.
constexpr int kPeopleLength = 250;

/// The names of a team's members, or the name of one worker, joined by commas.
QString PeopleOf(Key agent, bool isTeam) {
  const QString condition = isTeam ? "N_AGENTS.ISPARENT = :ISN" : "N_AGENTS.ISN = :ISN";
  QStringList names;
  for (const Record& row : Db().query(
           "SELECT N_AGENTS.GNOS FROM N_AGENTS WHERE " + condition + " ORDER BY N_AGENTS.ISN",
           {{"ISN", agent}})) {
    names << row.at(0).toText();
  }
  return names.join(',').left(kPeopleLength);
}

bool IsTeam(Key agent) {
  return static_cast<bool>(
      Db().row("SELECT FIRST 1 N_AGENTS.ISN FROM N_AGENTS WHERE N_AGENTS.ISPARENT = :ISN",
               {{"ISN", agent}}));
}

void SetPlanTeam(Key work, Key team, const QString& people) {
  Db().execute(
      "UPDATE O_ZQ_DARBUPLANS SET ISKOMANDA = :ISKOMANDA, DARBINIEKI = :DARBINIEKI "
      "WHERE ISZQDARBS = :ISZQDARBS",
      {{"ISKOMANDA", team}, {"DARBINIEKI", people}, {"ISZQDARBS", work}});
}

}  // namespace

void UpdatePlanTeam(Key work, const TerminalWorker& worker) {
  const Key planned = Db().value(
                              "SELECT FIRST 1 O_ZQ_DARBUPLANS.ISKOMANDA FROM O_ZQ_DARBUPLANS "
                              "WHERE O_ZQ_DARBUPLANS.ISZQDARBS = :ISZQDARBS",
                              {{"ISZQDARBS", work}})
                          .toInt();
  if (planned == worker.team || planned == worker.key) return;

  const bool inTeam = worker.team > kReservedRow;
  const Key team = inTeam ? worker.team : worker.key;
  SetPlanTeam(work, team, PeopleOf(team, inTeam));

  // Nobody can take over the work that nobody was given.
  if (planned <= kReservedRow) return;
  const Key next =
      Db().value(
              "SELECT FIRST 1 O_ZQ_DARBI.ISN FROM O_ZQ_DARBUPLANS "
              "JOIN O_ZQ_DARBI ON O_ZQ_DARBUPLANS.ISZQDARBS = O_ZQ_DARBI.ISN "
              "JOIN O_ZQ_PRODUKTS ON O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
              "WHERE O_ZQ_PRODUKTS.STATUSS = 1 AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) <> 3 "
              "AND O_ZQ_DARBUPLANS.ISKOMANDA = :ISKOMANDA AND O_ZQ_DARBI.ISN <> :ISN "
              "AND NOT EXISTS (SELECT O_ZQ_TIME.ISN FROM O_ZQ_TIME "
              "WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN) "
              "ORDER BY O_ZQ_PRODUKTS.TERMINS, O_ZQ_DARBI.ISPARENT, O_ZQ_DARBI.ISDARBINIEKS",
              {{"ISKOMANDA", team}, {"ISN", work}})
          .toInt();
  if (next != 0) SetPlanTeam(next, planned, PeopleOf(planned, IsTeam(planned)));
}
