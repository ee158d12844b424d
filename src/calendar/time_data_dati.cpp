#include "calendar/time_data_dati.h"

#include <QRegularExpression>
#include <array>
#include <map>

#include "common/conditions.h"
#include "common/reserved_rows.h"

namespace {

/// Keys below this stand for no choice.
constexpr Key kFirstChosenKey = 10;

/// The records alone, with the keys of their works' catalogue items and products, which are
/// joined by their keys; the names come from the lookups. Without the names' tables in the join a
/// row costs a fraction of what it did, and half a million of them can be read at once.
constexpr auto kTimeRecords =
    "SELECT O_ZQ_TIME.ISN, O_ZQ_TIME.ISAGENTS, O_ZQ_TIME.ISKOMANDA, O_ZQ_TIME.ISNODALA, "
    "O_ZQ_TIME.ISZQDARBI, O_ZQ_TIME.TIME_START, O_ZQ_TIME.TIME_END, O_ZQ_TIME.IEVDAT, "
    "O_ZQ_TIME.IEVLAIKS, O_ZQ_TIME.IEVKODS, O_ZQ_DARBI.ISZQPRODUKTS, O_ZQ_DARBI.ISPRECE, "
    "O_ZQ_PRODUKTS.ISPRODUKTS "
    "FROM O_ZQ_TIME, O_ZQ_DARBI, O_ZQ_PRODUKTS "
    "WHERE O_ZQ_DARBI.ISN = O_ZQ_TIME.ISZQDARBI AND O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN";

/// The tables of the names, by TimeRecordNames::Table.
const std::array<QString, 3> kNameTables{"N_AGENTS", "N_DEPART", "N_KLPREC"};

/// The orders that a lookup's names give, by the order's text, with the lookup and the key field
/// that names its row. The texts are those of the joined statement that the list once was.
struct NameOrder {
  const char* order;
  TimeRecordNames::Table table;
  const char* keyField;
};
constexpr std::array kNameOrders{
    NameOrder{"N_AGENTS.GNOS", TimeRecordNames::Agents, "ISAGENTS"},
    NameOrder{"AGENTS", TimeRecordNames::Agents, "ISAGENTS"},
    NameOrder{"N_KOMANDA.GNOS", TimeRecordNames::Agents, "ISKOMANDA"},
    NameOrder{"KOMANDA", TimeRecordNames::Agents, "ISKOMANDA"},
    NameOrder{"SHKOMANDA", TimeRecordNames::Agents, "ISKOMANDA"},
    NameOrder{"N_DEPART.GNOS", TimeRecordNames::Stations, "ISNODALA"},
    NameOrder{"NODALA", TimeRecordNames::Stations, "ISNODALA"},
    NameOrder{"N_KLPREC.GNOS", TimeRecordNames::Catalogue, "ISPRECE"},
    NameOrder{"DARBS", TimeRecordNames::Catalogue, "ISPRECE"},
    NameOrder{"N_PRODUKTS.GNOS", TimeRecordNames::Catalogue, "ISPRODUKTS"},
    NameOrder{"PRODUKTS", TimeRecordNames::Catalogue, "ISPRODUKTS"},
};

/// The names of the table's rows by key; with `ranked`, with each name's place in Latvian order,
/// which only a list ordered by the names needs.
TimeRecordNames::Names ReadNames(const QString& table, bool ranked = false) {
  TimeRecordNames::Names names;
  QString previous;
  qint64 rank = -1;
  for (Query rows = Db().query("SELECT ISN, GNOS FROM " + table +
                               (ranked ? " ORDER BY GNOS COLLATE LV" : ""));
       rows.next();) {
    const QString name = rows.at(1).toText();
    // Rows of one name share their place, and keep the list's order among them.
    if (ranked && (rank < 0 || name != previous)) ++rank;
    names.emplace(rows.at(0).toInt(), TimeRecordNames::Name{name, rank});
    previous = name;
  }
  return names;
}

/// A field of a row of the list by its name, which is looked up once for each list: the list reads
/// a few fields of each of half a million rows.
const Value& FieldOf(const Record& row, const char* name) {
  thread_local const FieldList* fields = nullptr;
  thread_local size_t count = 0;
  thread_local std::vector<std::pair<const char*, size_t>> found;
  if (&row.fields() != fields || row.fields().size() != count) {
    fields = &row.fields();
    count = fields->size();
    found.clear();
  }
  for (const auto& [known, index] : found) {
    if (known == name) return row.at(index);
  }
  const size_t index = fields->indexOf(name);
  found.emplace_back(name, index);
  return row.at(index);
}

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

TTimeDataDati::TTimeDataDati(QObject* owner) : QObject(owner) {
  const auto name = [this](TimeRecordNames::Table table, const char* keyField) {
    return [this, table, keyField](const Record& row) -> Value {
      return names_.find(table, FieldOf(row, keyField).toInt()).name;
    };
  };
  O_TIME.addCalculated("AGENTS", name(TimeRecordNames::Agents, "ISAGENTS"));
  O_TIME.addCalculated("KOMANDA", name(TimeRecordNames::Agents, "ISKOMANDA"));
  O_TIME.addCalculated("DARBS", name(TimeRecordNames::Catalogue, "ISPRECE"));
  O_TIME.addCalculated("PRODUKTS", name(TimeRecordNames::Catalogue, "ISPRODUKTS"));
  O_TIME.addCalculated("NODALA", name(TimeRecordNames::Stations, "ISNODALA"));
  O_TIME.addCalculated("SHKOMANDA", [](const Record& row) -> Value {
    return FieldOf(row, "ISKOMANDA").toInt() >= 2 ? FieldOf(row, "KOMANDA") : Value{"Individ."};
  });
  // A record is listed only while its worker, team, station and the catalogue items of its work
  // and of its product exist; the statement's join has seen to the work and the product.
  O_TIME.keepOnly([this](const Record& row) {
    return names_.has(TimeRecordNames::Agents, FieldOf(row, "ISAGENTS")) &&
           names_.has(TimeRecordNames::Agents, FieldOf(row, "ISKOMANDA")) &&
           names_.has(TimeRecordNames::Stations, FieldOf(row, "ISNODALA")) &&
           names_.has(TimeRecordNames::Catalogue, FieldOf(row, "ISPRECE")) &&
           names_.has(TimeRecordNames::Catalogue, FieldOf(row, "ISPRODUKTS"));
  });
}

void TTimeDataDati::openTimeRecords(const TimeSelection& selection, const QString& order) {
  Conditions conditions;
  conditions.period("O_ZQ_TIME.TIME_START", selection.from, selection.to);
  conditions.key("O_ZQ_TIME.ISAGENTS", selection.worker, selection.allWorkers);
  conditions.key("O_ZQ_TIME.ISKOMANDA", selection.team, selection.allTeams);
  conditions.key("O_ZQ_TIME.ISNODALA", selection.station, selection.allStations);
  conditions.key("O_ZQ_TIME.ISZQDARBI", selection.work, selection.allWorks);
  const QString plain = QString{order}.remove(QRegularExpression{" COLLATE LV$"}).trimmed();
  const auto byName = std::ranges::find_if(kNameOrders, [&](const NameOrder& name) {
    return plain.compare(name.order, Qt::CaseInsensitive) == 0;
  });
  const bool inMemory = byName != kNameOrders.end();
  // Read again at each rebuild, so that the list knows what other seats have added or renamed.
  for (size_t table = 0; table < kNameTables.size(); ++table) {
    names_.tables[table] =
        ReadNames(kNameTables[table], inMemory && table == static_cast<size_t>(byName->table));
  }
  if (!inMemory) {
    O_TIME.open(Ordered(kTimeRecords + conditions.text(), order), conditions.params());
    return;
  }
  O_TIME.open(kTimeRecords + conditions.text(), conditions.params());
  O_TIME.sortRows([this, table = byName->table, field = byName->keyField](const Record& row) {
    return names_.find(table, FieldOf(row, field).toInt()).rank;
  });
}

const TimeRecordNames::Name& TimeRecordNames::find(Table table, Key key) const {
  static const Name kNone{{}, -1};
  const Names& names = tables[static_cast<size_t>(table)];
  const auto found = names.find(key);
  return found == names.end() ? kNone : found->second;
}

bool TimeRecordNames::has(Table table, const Value& key) const {
  return !key.isNull() && tables[static_cast<size_t>(table)].contains(key.toInt());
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
