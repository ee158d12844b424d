#pragma once

#include <vector>

#include "platform/db/record.h"

// The workers, the teams and the stations, as the windows offer them to choose from.

/// The workers, the rows of N_AGENTS that no other row names as its team, by name: ISN, GNOS,
/// DARBU_LIST, ISPARENT, KODS, NESTRADA_DATUMS.
std::vector<Record> ListWorkers();
/// The teams, the rows that some worker names as theirs, by name: ISN, GNOS, ISPARENT; perhaps
/// with the reserved row, which stands for a worker who works alone.
std::vector<Record> ListTeams(bool withReserved = false);
/// Every station, by name: ISN, GNOS.
std::vector<Record> ListStations();
