#pragma once

#include <QString>

#include "platform/base/value.h"

/// Deletes the client once the user confirms it; the delete is not logged. False when the user
/// said no. Throws when there is no client, for the reserved one and when the database refuses.
bool DeleteClient(Key client, const QString& name);
