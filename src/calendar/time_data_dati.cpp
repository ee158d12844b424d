#include "calendar/time_data_dati.h"

#include "common/reserved_rows.h"
#include "common/texts.h"

namespace {

/// Keys below this stand for no choice.
constexpr Key kFirstChosenKey = 10;

/// Lists the team's name in the one statement, so that a long list needs no work per row.
constexpr auto kTimeRecords =
    "SELECT O_ZQ_TIME.ISN, O_ZQ_TIME.ISAGENTS, O_ZQ_TIME.ISKOMANDA, O_ZQ_TIME.ISNODALA, "
    "O_ZQ_TIME.ISZQDARBI, O_ZQ_TIME.TIME_START, O_ZQ_TIME.TIME_END, O_ZQ_TIME.IEVDAT, "
    "O_ZQ_TIME.IEVLAIKS, O_ZQ_TIME.IEVKODS, O_ZQ_DARBI.ISZQPRODUKTS, N_AGENTS.GNOS AGENTS, "
    "N_KOMANDA.GNOS KOMANDA, N_KLPREC.GNOS DARBS, N_PRODUKTS.GNOS PRODUKTS, N_DEPART.GNOS NODALA, "
    "CAST(IIF(O_ZQ_TIME.ISKOMANDA >= 2, N_KOMANDA.GNOS, 'Individ.') AS VARCHAR(60)) SHKOMANDA "
    "FROM O_ZQ_TIME, N_AGENTS, N_AGENTS N_KOMANDA, N_DEPART, O_ZQ_DARBI, N_KLPREC, "
    "N_KLPREC N_PRODUKTS, O_ZQ_PRODUKTS "
    "WHERE O_ZQ_TIME.ISAGENTS = N_AGENTS.ISN AND N_KOMANDA.ISN = O_ZQ_TIME.ISKOMANDA "
    "AND O_ZQ_TIME.ISNODALA = N_DEPART.ISN AND O_ZQ_DARBI.ISN = O_ZQ_TIME.ISZQDARBI "
    "AND O_ZQ_DARBI.ISPRECE = N_KLPREC.ISN AND O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
    "AND N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS";

/// A worker is a row of N_AGENTS that no other row names as its team.
constexpr auto kAgents =
    "SELECT N_AGENTS.ISN, N_AGENTS.GNOS, N_AGENTS.ISPARENT FROM N_AGENTS WHERE %1 EXISTS "
    "(SELECT N_AGENTS2.ISN FROM N_AGENTS N_AGENTS2 WHERE N_AGENTS2.ISPARENT=N_AGENTS.ISN) "
    "ORDER BY 2";

}  // namespace

void TTimeDataDati::openTimeRecords(const TimeSelection& selection, const QString& order) {
  QStringList conditions;
  Params params;
  if (selection.from) {
    conditions << "O_ZQ_TIME.TIME_START >= :DATUMS_NO";
    params.push_back({"DATUMS_NO", DayOf(*selection.from)});
  }
  if (selection.to) {
    conditions << "O_ZQ_TIME.TIME_START < :DATUMS_LIDZ";
    params.push_back({"DATUMS_LIDZ", DayOf(*selection.to) + Days{1}});
  }
  const auto add = [&](const char* column, Key key, bool all) {
    if (key <= 0 || all) return;
    conditions << QString{"O_ZQ_TIME.%1 = :%1"}.arg(column);
    params.push_back({column, key});
  };
  add("ISAGENTS", selection.worker, selection.allWorkers);
  add("ISKOMANDA", selection.team, selection.allTeams);
  add("ISNODALA", selection.station, selection.allStations);
  add("ISZQDARBI", selection.work, selection.allWorks);

  QString sql = kTimeRecords + JoinConditions(conditions);
  if (!order.isEmpty()) sql += " ORDER BY " + order;
  O_TIME.open(sql, params);
}

std::vector<Record> TTimeDataDati::Workers() { return Db().rows(QString{kAgents}.arg("NOT")); }

std::vector<Record> TTimeDataDati::Teams(bool withReserved) {
  return Db().rows(QString{kAgents}.arg(withReserved ? "N_AGENTS.ISN = 1 OR" : ""));
}

std::vector<Record> TTimeDataDati::Stations() {
  return Db().rows("SELECT N_DEPART.ISN, N_DEPART.GNOS FROM N_DEPART ORDER BY N_DEPART.GNOS");
}

std::vector<Record> TTimeDataDati::Products() {
  return Db().rows(
      "SELECT O_ZQ_PRODUKTS.ISN, N_KLPREC.GNOS PRODUKTS FROM O_ZQ_PRODUKTS, N_KLPREC "
      "WHERE O_ZQ_PRODUKTS.ISPRODUKTS = N_KLPREC.ISN ORDER BY N_KLPREC.GNOS");
}

std::vector<Record> TTimeDataDati::Works(Key product) {
  QString sql =
      "SELECT O_ZQ_DARBI.ISN, N_KLPREC.GNOS DARBS FROM O_ZQ_DARBI, N_KLPREC "
      "WHERE O_ZQ_DARBI.ISPRECE = N_KLPREC.ISN";
  Params params;
  if (product > 0) {
    sql += " AND O_ZQ_DARBI.ISZQPRODUKTS = :ISZQPRODUKTS";
    params.push_back({"ISZQPRODUKTS", product});
  }
  return Db().rows(sql + " ORDER BY N_KLPREC.GNOS", params);
}

void CheckTimeRecord(const Dataset& record) {
  const auto start = record["TIME_START"].toMoment();
  if (!start || DayOf(*start) == kZeroDay) {
    throw Refusal{"Nav ievadīts sākuma datums/laiks !!!", "dtDatumsNo"};
  }
  if (const auto end = record["TIME_END"].toMoment(); end && *end < *start) {
    throw Refusal{"Beigu laiks ir agrāks par sākuma laiku !!!", "dtDatumsLidz"};
  }
  const auto chosen = [&](const char* field) { return record[field].toInt() >= kFirstChosenKey; };
  if (!chosen("ISAGENTS")) throw Refusal{"Nav izvēlēts darbinieks !!!", "ISAGENTS"};
  // A worker who works alone is recorded with the reserved team row.
  if (!chosen("ISKOMANDA") && record["ISKOMANDA"].toInt() != kReservedRow) {
    throw Refusal{"Nav izvēlēta komanda !!!", "ISKOMANDA"};
  }
  if (!chosen("ISNODALA")) throw Refusal{"Nav izvēlēta stacija !!!", "ISNODALA"};
  if (!chosen("ISZQDARBI")) throw Refusal{"Nav izvēlēts darbs !!!", "ISZQDARBI"};
}
