#include "workers/tree_rows.h"

#include <QSet>

#include "common/main_form_dati.h"
#include "platform/data/dataset.h"
#include "platform/db/unit_of_work.h"

namespace {

/// Walks up from the target through the stored parents. With `lock`, each row walked stays locked
/// until the unit of work ends, so that no other seat can hang it elsewhere meanwhile.
void WalkUp(const QString& table, Key moved, Key target, bool lock) {
  if (moved == target) throw Refusal{"Pašu zem sevis pārvietot nedrīkst !!!"};
  const QString select =
      "SELECT ISN, ISPARENT FROM " + table + " WHERE ISN = :ISN" + (lock ? " WITH LOCK" : "");
  QSet<Key> walked;
  for (Key current = target;;) {
    const Record row = Db().row(select, {{"ISN", current}});
    if (!row && current == target) {
      throw Refusal{"Ieraksts, zem kura pārvietot, nav atrasts, to ir izdzēsis cits lietotājs !!!"};
    }
    const Key parent = row["ISPARENT"].toInt();
    if (!row || parent == 0 || parent == current) return;  // the top level
    if (parent == moved) throw Refusal{"Pārvietot zem sava apakšzara nedrīkst !!!"};
    walked.insert(current);
    if (walked.contains(parent)) {
      throw Refusal{"Pārvietot nedrīkst, augstāko līmeņu ieraksti veido noslēgtu loku !!!"};
    }
    current = parent;
  }
}

}  // namespace

void RequireTreeRight(const QString& code, Right kind, const QString& rows) {
  const char* verb = kind == Right::Add ? "pievienot" : kind == Right::Edit ? "labot" : "dzēst";
  RequireUserRight(code, kind, QString{"Jums nav tiesības %1 %2 !!!"}.arg(verb, rows));
}

void RepairSelfParented(const QString& table) {
  Db().execute("UPDATE " + table + " SET ISPARENT = 0 WHERE ISPARENT = ISN");
}

bool HasRowsUnder(const QString& table, Key key) {
  return static_cast<bool>(
      Db().row("SELECT FIRST 1 ISN FROM " + table + " WHERE ISPARENT = :ISN AND ISN <> :ISN",
               {{"ISN", key}}));
}

Key StoredParent(const QString& table, Key key) {
  return Db().value("SELECT ISPARENT FROM " + table + " WHERE ISN = :ISN", {{"ISN", key}}).toInt();
}

QString StoredName(const QString& table, Key key) {
  const Record row = Db().row("SELECT GNOS FROM " + table + " WHERE ISN = :ISN", {{"ISN", key}});
  if (!row) ThrowRowIsGone();
  return row["GNOS"].toText();
}

void CheckMoveUnder(const QString& table, Key moved, Key target) {
  WalkUp(table, moved, target, false);
}

void MoveUnder(const QString& table, Key moved, Key target) {
  UnitOfWork unit{Db()};
  try {
    if (!Db().update(table, moved, {{"ISPARENT", target}})) ThrowRowIsGone();
    WalkUp(table, moved, target, true);
  } catch (const DatabaseError& error) {
    if (error.cause() != DatabaseError::Cause::Conflict) throw;
    throw Error{"Šos ierakstus šobrīd pārvieto cits lietotājs, pārvietošana netiks izdarīta !!!"};
  }
  unit.commit();
}

void MoveToTopLevel(const QString& table, Key key) {
  if (!Db().update(table, key, {{"ISPARENT", 0}})) ThrowRowIsGone();
}
