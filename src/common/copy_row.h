#pragma once

#include "platform/db/record.h"

/// Inserts a copy of a row and returns the copy's key. It takes every stored column that the table
/// has, known to this program or not, but those in `changes`. Throws when the source is gone.
Key CopyRow(const QString& table, Key source, const Params& changes = {});

/// The text of a copy: the source's, cut so that "-KOPIJA" fits after it in the column.
QString CopyText(const QString& table, const QString& column, const QString& source);
/// The same for a column of that many characters, for copies of many rows.
QString CopyText(int width, const QString& source);
