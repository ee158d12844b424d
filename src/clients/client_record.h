#pragma once

#include "platform/data/dataset.h"

/// What the record dialog's Isn asks for: 0 a new client, a key that client, minus a key a new
/// client copied from that one.
enum class ClientRecordMode { New, Copy, Edit };
ClientRecordMode ModeOf(Key isn);

/// Puts the client that `isn` asks for into the dataset of N_KLIENT, in insert or in edit state.
/// Throws when the client to edit or to copy is gone.
void OpenClientRecord(Dataset& client, Key isn);
