#include "calendar/time_data_dati.h"

#include <map>

#include "common/conditions.h"
#include "common/reserved_rows.h"

namespace {

/// Keys below this stand for no choice.
constexpr Key kFirstChosenKey = 10;

/// Lists the team's name in the one statement, so that a long list needs no work per row.
constexpr auto kTimeRecords =
    "SELECT O_ZQ_TIME.ISN, O_ZQ_TIME.ISAGENTS, O_ZQ_TIME.ISKOMANDA, O_ZQ_TIME.ISNODALA, "
    "O_ZQ_TIME.ISZQDARBI, O_ZQ_TIME.TIME_START, O_ZQ_TIME.TIME_END, O_ZQ_TIME.IEVDAT, "
    "O_ZQ_TIME.IEVLAIKS, O_ZQ_TIME.IEVKODS, O_ZQ_DARBI.ISZQPRODUKTS, N_AGENTS.GNOS AGENTS, "
    "N_KOMANDA.GNOS KOMANDA, N_KLPREC.GNOS DARBS, N_PRODUKTS.GNOS PRODUKTS, N_DEPART.GNOS NODALA, "
    "IIF(O_ZQ_TIME.ISKOMANDA >= 2, N_KOMANDA.GNOS, 'Individ.') SHKOMANDA "
    "FROM O_ZQ_TIME, N_AGENTS, N_AGENTS N_KOMANDA, N_DEPART, O_ZQ_DARBI, N_KLPREC, "
    "N_KLPREC N_PRODUKTS, O_ZQ_PRODUKTS "
    "WHERE O_ZQ_TIME.ISAGENTS = N_AGENTS.ISN AND N_KOMANDA.ISN = O_ZQ_TIME.ISKOMANDA "
    "AND O_ZQ_TIME.ISNODALA = N_DEPART.ISN AND O_ZQ_DARBI.ISN = O_ZQ_TIME.ISZQDARBI "
    "AND O_ZQ_DARBI.ISPRECE = N_KLPREC.ISN AND O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
    "AND N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS";

/// Every row of the table, as its key and, under `nameField`, the name of the catalogue item that
/// its column `item` names; by that name. A shop has a hundred thousand works but some dozens of
/// kinds, so the kinds are sorted by their long names, and not the works.
std::vector<Record> NamedByItem(const QString& table, const QString& item,
                                const QString& nameField) {
  std::map<Key, std::vector<Key>> rowsOfItem;
  for (const Record& row : Db().query("SELECT ISN, " + item + " FROM " + table))
    rowsOfItem[row[item].toInt()].push_back(row.key());

  const auto fields = std::make_shared<const FieldList>(
      FieldList{{.name = "ISN", .type = Value::Type::Integer}, {.name = nameField}});
  std::vector<Record> named;
  for (const Record& goods :
       Db().query("SELECT N_KLPREC.ISN, N_KLPREC.GNOS FROM (SELECT DISTINCT " + item + " FROM " +
                  table + ") ITEMS JOIN N_KLPREC ON N_KLPREC.ISN = ITEMS." + item +
                  " ORDER BY N_KLPREC.GNOS COLLATE LV")) {
    for (const Key key : rowsOfItem[goods.key()])
      named.emplace_back(fields, std::vector{Value{key}, goods["GNOS"]});
  }
  return named;
}

}  // namespace

void TTimeDataDati::openTimeRecords(const TimeSelection& selection, const QString& order) {
  Conditions conditions;
  conditions.period("O_ZQ_TIME.TIME_START", selection.from, selection.to);
  conditions.key("O_ZQ_TIME.ISAGENTS", selection.worker, selection.allWorkers);
  conditions.key("O_ZQ_TIME.ISKOMANDA", selection.team, selection.allTeams);
  conditions.key("O_ZQ_TIME.ISNODALA", selection.station, selection.allStations);
  conditions.key("O_ZQ_TIME.ISZQDARBI", selection.work, selection.allWorks);
  O_TIME.open(Ordered(kTimeRecords + conditions.text(), order), conditions.params());
}

std::vector<Record> TTimeDataDati::Products() {
  return NamedByItem("O_ZQ_PRODUKTS", "ISPRODUKTS", "PRODUKTS");
}

std::vector<Record> TTimeDataDati::Works(Key product) {
  if (product <= 0) return NamedByItem("O_ZQ_DARBI", "ISPRECE", "DARBS");
  return Db().rows(
      "SELECT O_ZQ_DARBI.ISN, N_KLPREC.GNOS DARBS FROM O_ZQ_DARBI, N_KLPREC "
      "WHERE O_ZQ_DARBI.ISPRECE = N_KLPREC.ISN AND O_ZQ_DARBI.ISZQPRODUKTS = :ISZQPRODUKTS "
      "ORDER BY N_KLPREC.GNOS COLLATE LV",
      {{"ISZQPRODUKTS", product}});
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
