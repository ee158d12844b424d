#pragma once

#include <optional>

#include "platform/data/dataset.h"

/// Checks the client being edited and saves it with its change-log entry, all or nothing. A check
/// that fails throws a Refusal and writes nothing. Returns the saved client's key, or nothing when
/// the user chose not to save a repeated registration number.
std::optional<Key> SaveClient(Dataset& client);
