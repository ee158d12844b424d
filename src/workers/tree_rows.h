#pragma once

#include <QString>

#include "common/rights.h"
#include "platform/base/value.h"

// What the two trees, of workers and teams (N_AGENTS) and of stations (N_DEPART), do alike with
// their rows. A row hangs under the row that its ISPARENT names; 0 and NULL are the top level.

/// Refuses a command on the rows of a tree unless the user holds its right (Edit, Add or Delete)
/// of the tree's code; the refusal names the rows as `rows`, such as "aģentus".
void RequireTreeRight(const QString& code, Right kind, const QString& rows);

/// Rows that name themselves as their parent go back to the top level.
void RepairSelfParented(const QString& table);

/// Whether any other row of the table hangs under the row, shown in a tree or not.
bool HasRowsUnder(const QString& table, Key key);
/// ISPARENT of the row; 0 for NULL and for a row that is gone.
Key StoredParent(const QString& table, Key key);
/// GNOS of the row; throws when the row is gone.
QString StoredName(const QString& table, Key key);

/// Throws a Refusal when the row may not hang under the target: it is the target itself, the
/// target hangs under it, the target is gone, or the target's stored parents loop.
void CheckMoveUnder(const QString& table, Key moved, Key target);
/// Hangs the row under the target, checking again, all or nothing, on the rows as they are now;
/// a move that another seat is making on the same rows meanwhile fails one of the two.
void MoveUnder(const QString& table, Key moved, Key target);
void MoveToTopLevel(const QString& table, Key key);
