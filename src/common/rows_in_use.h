#pragma once

#include "platform/base/value.h"

/// Refuses, as a foreign key would, to delete a row that the rows of another table refer to: the
/// shop's database may be one that the inventory product made, without our foreign keys. Throws a
/// DatabaseError of the cause InUse that names the first table and column found.
void ThrowIfInUse(const QString& table, Key key);
