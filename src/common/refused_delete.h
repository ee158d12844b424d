#pragma once

#include <QString>
#include <functional>

#include "platform/base/value.h"

// What every list says when it refuses to delete a row.

/// Throws a Refusal for no row at all (key 0) and for a row that the system itself needs.
void CheckDeletable(Key key);

/// What a delete that the server refused says: the row is in use, then the server's reason.
QString InUseMessage(const QString& reason);

/// Runs a delete. A failure, such as a row that other tables still refer to, is thrown again as
/// an Error with the InUseMessage.
void DeleteRefusedIfInUse(const std::function<void()>& remove);
