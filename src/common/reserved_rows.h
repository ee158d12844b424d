#pragma once

#include "platform/db/connection.h"

/// Row 1 of every list is "Nav noteikts". A reference to it means "not set", and no window edits
/// or deletes it.
inline constexpr Key kReservedRow = 1;

/// What becomes of a reserved row that cannot be written: the program that finds one missing
/// reports it and goes on; a new database is not made without them.
enum class ReservedRowFailure { Told, Thrown };

/// Makes sure that the list has its reserved row.
void PievienoNav(Connection& db, const QString& table,
                 ReservedRowFailure failure = ReservedRowFailure::Told);

/// PievienoNav for all the lookup lists of a new database.
void CreateReservedRecords(Connection& db, ReservedRowFailure failure = ReservedRowFailure::Told);
