#include "calendar/time_data_dati.h"

#include <QRegularExpression>
#include <array>
#include <map>
#include <set>

#include "common/conditions.h"
#include "common/reserved_rows.h"

namespace {

/// Keys below this stand for no choice.
constexpr Key kFirstChosenKey = 10;

/// The records alone, with the keys of their works' catalogue items and products, which are
/// joined by their keys; the names come from the lookups. Without the names' tables in the join a
/// row costs a fraction of what it did, and half a million of them can be read at once.
constexpr auto kTimeRecordColumns =
    "O_ZQ_TIME.ISN, O_ZQ_TIME.ISAGENTS, O_ZQ_TIME.ISKOMANDA, O_ZQ_TIME.ISNODALA, "
    "O_ZQ_TIME.ISZQDARBI, O_ZQ_TIME.TIME_START, O_ZQ_TIME.TIME_END, O_ZQ_TIME.IEVDAT, "
    "O_ZQ_TIME.IEVLAIKS, O_ZQ_TIME.IEVKODS, O_ZQ_DARBI.ISZQPRODUKTS, O_ZQ_DARBI.ISPRECE, "
    "O_ZQ_PRODUKTS.ISPRODUKTS";
constexpr auto kTimeRecordTables =
    "FROM O_ZQ_TIME, O_ZQ_DARBI, O_ZQ_PRODUKTS "
    "WHERE O_ZQ_DARBI.ISN = O_ZQ_TIME.ISZQDARBI AND O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN";
/// The same records with O_ZQ_TIME first, as outer joins keep it, so that they are read along its
/// key; the product, found through the work, stands for both.
constexpr auto kTimeRecordsAlongKey =
    "FROM O_ZQ_TIME LEFT JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISN = O_ZQ_TIME.ISZQDARBI "
    "LEFT JOIN O_ZQ_PRODUKTS ON O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
    "WHERE O_ZQ_PRODUKTS.ISN IS NOT NULL";
/// Where the database's foreign keys see that every key names a row, a record has all of its
/// names unless a key is empty.
constexpr auto kNamedRecords =
    " AND O_ZQ_TIME.ISAGENTS IS NOT NULL AND O_ZQ_TIME.ISKOMANDA IS NOT NULL "
    "AND O_ZQ_TIME.ISNODALA IS NOT NULL AND O_ZQ_DARBI.ISPRECE IS NOT NULL "
    "AND O_ZQ_PRODUKTS.ISPRODUKTS IS NOT NULL";

/// The foreign keys, as table, column and the table referred to, that keep the names of a record.
constexpr std::array<std::array<const char*, 3>, 5> kNameKeys{{
    {"O_ZQ_TIME", "ISAGENTS", "N_AGENTS"},
    {"O_ZQ_TIME", "ISKOMANDA", "N_AGENTS"},
    {"O_ZQ_TIME", "ISNODALA", "N_DEPART"},
    {"O_ZQ_DARBI", "ISPRECE", "N_KLPREC"},
    {"O_ZQ_PRODUKTS", "ISPRODUKTS", "N_KLPREC"},
}};

/// Whether the database refuses a key that names no row, in every column that names a record's
/// names. The inventory product's database has no foreign keys.
bool NamesAreKeptByTheDatabase() {
  for (const auto& [table, column, target] : kNameKeys) {
    if (Db().value("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS C "
                   "JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME = C.RDB$CONSTRAINT_NAME "
                   "JOIN RDB$RELATION_CONSTRAINTS P ON P.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ "
                   "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                   "WHERE C.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' AND C.RDB$RELATION_NAME = :T "
                   "AND S.RDB$FIELD_NAME = :C AND P.RDB$RELATION_NAME = :P",
                   {{"T", table}, {"C", column}, {"P", target}})
            .toInt() == 0) {
      return false;
    }
  }
  return true;
}

/// The records that start outside the period of the selection, or have no start, by the index of
/// the starts; empty when the selection has no period.
QString StartsOutside(const TimeSelection& selection) {
  QStringList outside;
  if (selection.from) outside << "O_ZQ_TIME.TIME_START < :OUTSIDE_NO";
  if (selection.to) outside << "O_ZQ_TIME.TIME_START >= :OUTSIDE_LIDZ";
  if (outside.isEmpty()) return {};
  return "(" + outside.join(" OR ") + " OR O_ZQ_TIME.TIME_START IS NULL)";
}

Params OutsideParams(const TimeSelection& selection) {
  Params params;
  if (selection.from) params.push_back({"OUTSIDE_NO", DayOf(*selection.from)});
  if (selection.to) params.push_back({"OUTSIDE_LIDZ", DayOf(*selection.to) + Days{1}});
  return params;
}

/// Whether so few records start outside the period that its rows are counted quicker as all the
/// records less those: as for the period that a seat starts with, which holds almost every record
/// and costs a comparison of each.
bool FewStartOutside(const TimeSelection& selection) {
  constexpr int kFew = 1000;
  const QString outside = StartsOutside(selection);
  return !outside.isEmpty() &&
         Db().value("SELECT COUNT(*) FROM (SELECT FIRST " + QString::number(kFew) +
                        " 1 OUTSIDE FROM O_ZQ_TIME WHERE " + outside + ")",
                    OutsideParams(selection))
                 .toInt() < kFew;
}

/// The tables of the names, by TimeRecordNames::Table.
const std::array<QString, 3> kNameTables{"N_AGENTS", "N_DEPART", "N_KLPREC"};

/// The orders that a lookup's names give, by the order's text, with the lookup and the key field
/// that names its row. The texts are those of the joined statement that the list once was.
struct NameOrder {
  const char* order;
  TimeRecordNames::Table table;
  /// The key of the name, as a field of the list and as a column of its statement.
  const char* keyField;
  const char* keyColumn;
};
constexpr std::array kNameOrders{
    NameOrder{"N_AGENTS.GNOS", TimeRecordNames::Agents, "ISAGENTS", "O_ZQ_TIME.ISAGENTS"},
    NameOrder{"AGENTS", TimeRecordNames::Agents, "ISAGENTS", "O_ZQ_TIME.ISAGENTS"},
    NameOrder{"N_KOMANDA.GNOS", TimeRecordNames::Agents, "ISKOMANDA", "O_ZQ_TIME.ISKOMANDA"},
    NameOrder{"KOMANDA", TimeRecordNames::Agents, "ISKOMANDA", "O_ZQ_TIME.ISKOMANDA"},
    NameOrder{"SHKOMANDA", TimeRecordNames::Agents, "ISKOMANDA", "O_ZQ_TIME.ISKOMANDA"},
    NameOrder{"N_DEPART.GNOS", TimeRecordNames::Stations, "ISNODALA", "O_ZQ_TIME.ISNODALA"},
    NameOrder{"NODALA", TimeRecordNames::Stations, "ISNODALA", "O_ZQ_TIME.ISNODALA"},
    NameOrder{"N_KLPREC.GNOS", TimeRecordNames::Catalogue, "ISPRECE", "O_ZQ_DARBI.ISPRECE"},
    NameOrder{"DARBS", TimeRecordNames::Catalogue, "ISPRECE", "O_ZQ_DARBI.ISPRECE"},
    NameOrder{"N_PRODUKTS.GNOS", TimeRecordNames::Catalogue, "ISPRODUKTS",
              "O_ZQ_PRODUKTS.ISPRODUKTS"},
    NameOrder{"PRODUKTS", TimeRecordNames::Catalogue, "ISPRODUKTS", "O_ZQ_PRODUKTS.ISPRODUKTS"},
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

TTimeDataDati::TTimeDataDati(QObject* owner)
    : QObject(owner), namesAreKept_(NamesAreKeptByTheDatabase()) {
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
  O_TIME.whenRead([this](int first, int count) { readCatalogueNames(first, count); });
  if (namesAreKept_) return;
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
  // The chosen keys, alone and with the period.
  const auto chooseKeys = [&](Conditions& conditions) {
    conditions.key("O_ZQ_TIME.ISAGENTS", selection.worker, selection.allWorkers);
    conditions.key("O_ZQ_TIME.ISKOMANDA", selection.team, selection.allTeams);
    conditions.key("O_ZQ_TIME.ISNODALA", selection.station, selection.allStations);
    conditions.key("O_ZQ_TIME.ISZQDARBI", selection.work, selection.allWorks);
  };
  Conditions chosen;
  chooseKeys(chosen);
  Conditions conditions;
  // A long period, as the one that a seat starts with, is compared without the index of the
  // starts, from which the database would otherwise drive the whole join.
  conditions.period("O_ZQ_TIME.TIME_START", selection.from, selection.to, true);
  chooseKeys(conditions);
  const QString plain = QString{order}.remove(QRegularExpression{" COLLATE LV$"}).trimmed();
  const auto byName = std::ranges::find_if(kNameOrders, [&](const NameOrder& name) {
    return plain.compare(name.order, Qt::CaseInsensitive) == 0;
  });
  const bool byNames = byName != kNameOrders.end();
  const auto ranked = [&](TimeRecordNames::Table table) {
    return byNames && byName->table == table;
  };
  // Read again at each rebuild, so that the list knows what other seats have added or renamed. Of
  // the long catalogue, only the names of the rows read are read, unless every row is checked
  // against it or the list is ordered by its names.
  names_.tables[TimeRecordNames::Agents] = ReadNames("N_AGENTS", ranked(TimeRecordNames::Agents));
  names_.tables[TimeRecordNames::Stations] =
      ReadNames("N_DEPART", ranked(TimeRecordNames::Stations));
  names_.tables[TimeRecordNames::Catalogue] =
      !namesAreKept_ || ranked(TimeRecordNames::Catalogue)
          ? ReadNames("N_KLPREC", ranked(TimeRecordNames::Catalogue))
          : TimeRecordNames::Names{};

  const QString columns = QString{"SELECT "} + kTimeRecordColumns + " ";
  if (!namesAreKept_) {
    const QString statement = columns + kTimeRecordTables + conditions.text();
    if (!byNames) {
      O_TIME.open(Ordered(statement, order), conditions.params());
      return;
    }
    O_TIME.open(statement, conditions.params());
    O_TIME.sortRows([this, table = byName->table, field = byName->keyField](const Record& row) {
      return names_.find(table, FieldOf(row, field).toInt()).rank;
    });
    return;
  }
  // Half a million records are read a stretch at a time, in the order of their keys or in parts
  // by the names; an order by the records' own columns is the statement's.
  const QString narrowed = conditions.text() + kNamedRecords;
  PagedList::Statement records{.columns = kTimeRecordColumns,
                               .from = kTimeRecordTables + narrowed,
                               .fromAlongKey = kTimeRecordsAlongKey + narrowed,
                               .params = conditions.params(),
                               .key = "O_ZQ_TIME.ISN"};
  if (FewStartOutside(selection)) {
    const QString all = kTimeRecordTables + chosen.text() + kNamedRecords;
    records.countedFrom = all;
    records.failingFrom = all + " AND " + StartsOutside(selection);
    const Params outside = OutsideParams(selection);
    records.params.insert(records.params.end(), outside.begin(), outside.end());
  }
  if (byNames) {
    O_TIME.open(PagedList{Db(), records, byName->keyColumn,
                          [this, table = byName->table](const Value& key) {
                            return names_.find(table, key.toInt()).rank;
                          }});
  } else if (order.isEmpty()) {
    O_TIME.open(PagedList{Db(), records});
  } else {
    O_TIME.open(Ordered(columns + records.from, order), records.params);
  }
}

void TTimeDataDati::readCatalogueNames(int first, int count) {
  TimeRecordNames::Names& names = names_.tables[TimeRecordNames::Catalogue];
  std::set<Key> missing;
  for (const char* field : {"ISPRECE", "ISPRODUKTS"}) {
    const size_t column = O_TIME.fields().indexOf(field);
    for (int row = first; row < first + count; ++row) {
      const Value key = O_TIME.at(row, column);
      if (!key.isNull() && !names.contains(key.toInt())) missing.insert(key.toInt());
    }
  }
  // The keys are the database's own numbers, written out; a list of them has a limit.
  constexpr size_t kKeysPerStatement = 1000;
  QStringList keys;
  for (auto key = missing.begin(); key != missing.end();) {
    keys << QString::number(*key++);
    if (keys.size() < static_cast<qsizetype>(kKeysPerStatement) && key != missing.end()) continue;
    for (Query rows =
             Db().query("SELECT ISN, GNOS FROM N_KLPREC WHERE ISN IN (" + keys.join(", ") + ")");
         rows.next();) {
      names.emplace(rows.at(0).toInt(), TimeRecordNames::Name{rows.at(1).toText()});
    }
    keys.clear();
  }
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
