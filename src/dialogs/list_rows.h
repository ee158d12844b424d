#pragma once

#include <QString>

#include "platform/base/value.h"

/// Deletes a row of a list after asking, unless it is the reserved row or still in use. Returns
/// whether it was deleted.
bool DeleteListRow(const QString& table, Key key, const QString& name);
