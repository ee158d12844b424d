#pragma once

#include "platform/db/connection.h"

/// Row 1 of every list is "Nav noteikts". A reference to it means "not set", and no window edits
/// or deletes it.
inline constexpr Key kReservedRow = 1;

/// Makes sure that the list has its reserved row. A failed insert is reported, not thrown.
void PievienoNav(Connection& db, const QString& table);

/// PievienoNav for all the lookup lists of a new database.
void CreateReservedRecords(Connection& db);
