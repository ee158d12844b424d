#pragma once

#include <QStringList>

#include "platform/base/value.h"

/// The columns, as "TABLE.COLUMN", that our schema's foreign keys have refer to the rows of a table
/// which the program deletes; none for any other table.
QStringList ReferencesTo(const QString& table);

/// Refuses, as a foreign key would, to delete a row that the rows of another table refer to: the
/// shop's database may be one that the inventory product made, without our foreign keys. Throws a
/// DatabaseError of the cause InUse that names the first table and column found.
void ThrowIfInUse(const QString& table, Key key);
