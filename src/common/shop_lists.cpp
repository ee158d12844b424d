#include "common/shop_lists.h"

#include "common/main_form_dati.h"
#include "common/reserved_rows.h"

namespace {

/// A team is a row of N_AGENTS that another row names as its team; a worker is any other row.
constexpr auto kIsTeam =
    "EXISTS (SELECT N_AGENTS2.ISN FROM N_AGENTS N_AGENTS2 "
    "WHERE N_AGENTS2.ISPARENT = N_AGENTS.ISN)";

}  // namespace

std::vector<Record> ListWorkers() {
  return Db().rows(
      QString{"SELECT N_AGENTS.ISN, N_AGENTS.GNOS, N_AGENTS.DARBU_LIST, N_AGENTS.ISPARENT, "
              "N_AGENTS.KODS, N_AGENTS.NESTRADA_DATUMS FROM N_AGENTS WHERE NOT "} +
      kIsTeam + " ORDER BY 2 COLLATE LV");
}

std::vector<Record> ListTeams(bool withReserved) {
  const QString reserved =
      withReserved ? "N_AGENTS.ISN = " + QString::number(kReservedRow) + " OR " : QString{};
  return Db().rows("SELECT N_AGENTS.ISN, N_AGENTS.GNOS, N_AGENTS.ISPARENT FROM N_AGENTS WHERE " +
                   reserved + kIsTeam + " ORDER BY 2 COLLATE LV");
}

std::vector<Record> ListStations() {
  return Db().rows(
      "SELECT N_DEPART.ISN, N_DEPART.GNOS FROM N_DEPART ORDER BY N_DEPART.GNOS COLLATE LV");
}
