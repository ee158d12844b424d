#include "workers/stations.h"

#include "common/change_log.h"
#include "common/main_form_dati.h"
#include "common/refused_delete.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/clock.h"
#include "workers/tree_rows.h"

namespace {

constexpr auto kTable = "N_DEPART";
/// The width of N_DEPART.IEVKODS.
constexpr qsizetype kCreatorWidth = 8;

void CheckPlace(const Dataset& station) {
  const QString row = station["RINDA"].toText();
  const QString section = station["SEKCIJA"].toText();
  const QString level = station["STAVS"].toText();
  if (row.isEmpty() || section.isEmpty() || level.isEmpty()) return;
  const Key other =
      Db().value(
              "SELECT FIRST 1 ISN FROM N_DEPART WHERE COALESCE(ISPARENT, 0) = :PARENT "
              "AND RINDA = :RINDA AND SEKCIJA = :SEKCIJA AND STAVS = :STAVS "
              "AND ISN <> :ISN",
              {{"PARENT", station["ISPARENT"].toInt()},
               {"RINDA", row},
               {"SEKCIJA", section},
               {"STAVS", level},
               {"ISN", station.key()}})
          .toInt();
  if (other > 0) throw Refusal{"Atkārtojas 3 D Rinda, Sekcija un stāvs !!!"};
}

}  // namespace

Key InsertStation(Key parent) {
  const QString name = parent == 0 ? kNewStationName : kNewSubStationName;
  Params columns{{"ISPARENT", parent}, {"GNOS", name}};
  if (parent == 0) {
    columns.push_back({"IEVDAT", Today()});
    columns.push_back({"IEVLAIKS", TimeText(Now())});
    columns.push_back({"IEVKODS", MainFormDati->UserName.left(kCreatorWidth)});
  }
  UnitOfWork unit{Db()};
  const Key key = Db().insert(kTable, columns);
  LogRecordChange({.action = LogAction::New, .number = name, .table = kTable, .key = key});
  unit.commit();
  return key;
}

void DeleteStation(Key key, const QString& note) {
  DeleteRefusedIfInUse([&] { DeleteAndLog({.table = kTable, .key = key, .note = note}); });
}

Key SaveStation(Dataset& station) {
  station.flush();
  if (station["GNOS"].toText().isEmpty()) {
    throw Refusal{"Nav ievadīts stacijas nosaukums !!!", "edGNOS"};
  }
  CheckPlace(station);
  StampCreation(station);
  return PostAndLog(station, {.number = station["GNOS"].toText()});
}
