#pragma once

#include "platform/data/dataset.h"

// Stations, the departments and stores of N_DEPART. A station's IEVDAT, IEVLAIKS and IEVKODS
// record its creation, not its last change.

inline constexpr auto kStationsRight = "!D";
/// The rows as a refusal for want of a right names them.
inline constexpr auto kStationsRows = "stacijas";
inline constexpr auto kNewStationName = "Jauna stacija";
inline constexpr auto kNewSubStationName = "Jauna stacija (Zem esošās)";

/// Inserts a station at the top level, stamped, or under another one, unstamped, and logs it as
/// new, all or nothing. Returns its key.
Key InsertStation(Key parent);
/// Deletes the station and logs it, all or nothing.
void DeleteStation(Key key, const QString& note);

/// Checks the station being edited, stamps its creation when it has no stamps yet, and saves and
/// logs it. Throws a Refusal for an empty name, or for a place that another station under the
/// same parent holds. Returns the station's key.
Key SaveStation(Dataset& station);
