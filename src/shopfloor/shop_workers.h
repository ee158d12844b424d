#pragma once

#include <vector>

#include "platform/db/record.h"

// The terminal and work control choose a worker from ListWorkers, by hand or by the code on a card.

/// The index of the worker whose card has the code: exactly that code, or else the first by name
/// whose code begins with it. -1 for none, and for an empty code.
int FindByCardCode(const std::vector<Record>& workers, const QString& code);
