#include "shopfloor/row_locks.h"

#include "common/main_form_dati.h"

namespace {

/// Holds one row of the table; the table's name is the program's own.
void Hold(const QString& table, Key key, const QString& whenHeld) {
  try {
    Db().row("SELECT " + table + ".ISN FROM " + table + " WHERE " + table + ".ISN = :ISN WITH LOCK",
             {{"ISN", key}});
  } catch (const DatabaseError& error) {
    if (error.cause() != DatabaseError::Cause::Conflict) throw;
    throw Error{whenHeld};
  }
}

}  // namespace

void LockWork(Key work) {
  Hold("O_ZQ_DARBI", work, "Šo darbu tieši tagad sāk cits darbinieks, mēģiniet vēlreiz !!!");
}

void LockWorker(Key worker) {
  Hold("N_AGENTS", worker,
       "Šis darbinieks tieši tagad sāk darbu citā terminālī, mēģiniet vēlreiz !!!");
}
