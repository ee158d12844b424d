#include "workers/agents.h"

#include "common/change_log.h"
#include "common/copy_row.h"
#include "common/key_set.h"
#include "common/lookup.h"
#include "common/main_form_dati.h"
#include "common/refused_delete.h"
#include "common/rows_in_use.h"
#include "platform/data/dataset.h"
#include "platform/db/unit_of_work.h"
#include "workers/tree_rows.h"

namespace {

/// Longer than any column that the search compares, so that no text is cut to fit one.
constexpr qsizetype kLongestSearch = 250;

Key FirstKey(const QString& sql, const Params& params) { return Db().value(sql, params).toInt(); }

}  // namespace

void CheckAgentName(const Dataset& record) {
  if (record["GNOS"].toText().isEmpty()) {
    throw Refusal{"Nav ievadīts darbinieka/komandas nosaukums !!!", "edGNOS"};
  }
}

Key InsertAgent(Key parent, const QString& name) {
  return Db().insert("N_AGENTS", {{"ISPARENT", parent}, {"GNOS", name}});
}

void DetachAgent(Key key) {
  if (!Db().update("N_AGENTS", key, {{"ISPARENT", 0}})) ThrowRowIsGone();
}

void DeleteAgent(Key key) {
  DeleteRefusedIfInUse([key] {
    UnitOfWork unit{Db()};
    ThrowIfInUse("N_AGENTS", key);
    if (!Db().remove("N_AGENTS", key)) ThrowRowIsGone();
    unit.commit();
  });
}

Key FindAgent(const QString& text) {
  if (text.size() > kLongestSearch) return 0;
  const Params params{{"TEXT", text}};
  const QString wide = "CAST(:TEXT AS VARCHAR(250))";
  Key found = FirstKey("SELECT FIRST 1 ISN FROM N_AGENTS WHERE GNOS STARTING WITH " + wide +
                           " ORDER BY GNOS COLLATE LV, ISN",
                       params);
  if (found == 0) {
    found = FirstKey(
        "SELECT FIRST 1 ISN FROM N_AGENTS WHERE KODS = " + wide + " ORDER BY GNOS COLLATE LV, ISN",
        params);
  }
  if (found == 0) {
    const Key tool = FirstKey(
        "SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = " + wide + " ORDER BY ISN", params);
    if (tool > 0) {
      found = FirstKey(
          "SELECT FIRST 1 ISN FROM N_AGENTS WHERE PRECE_LIST CONTAINING :TOOL ORDER BY GNOS "
          "COLLATE LV, ISN",
          {{"TOOL", KeySetText({tool})}});
    }
  }
  return found;
}

Key CopyAgent(Key source) {
  UnitOfWork unit{Db()};
  const int width = ColumnWidth("N_AGENTS", "GNOS");
  const auto copy = [width](const Record& from, Key parent) {
    const QString name = from["GNOS"].toText();
    const Key key =
        CopyRow("N_AGENTS", from.key(), {{"ISPARENT", parent}, {"GNOS", CopyText(width, name)}});
    LogRecordChange({.action = LogAction::New,
                     .number = name,
                     .table = "N_AGENTS",
                     .key = key,
                     .note = "Kopē no ISN=" + QString::number(from.key())});
    return key;
  };
  const Record row = Db().row("SELECT ISN, GNOS FROM N_AGENTS WHERE ISN = :ISN", {{"ISN", source}});
  if (!row) ThrowRowIsGone();
  const Key team = copy(row, 0);
  for (const Record& member :
       Db().rows("SELECT ISN, GNOS FROM N_AGENTS WHERE ISPARENT = :ISN AND ISN <> :ISN "
                 "ORDER BY ISN",
                 {{"ISN", source}})) {
    copy(member, team);
  }
  unit.commit();
  return team;
}
