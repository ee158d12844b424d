#pragma once

#include "platform/base/value.h"

/// One column of one row as text; empty for NULL and for a missing row. An error is reported and
/// gives the empty text too. It costs a statement, so lists join instead.
QString GetNotUseString(const QString& table, Key key, const QString& column);

/// How many characters a text column holds in this shop's database, where widths may differ from
/// those of our own schema.
int ColumnWidth(const QString& table, const QString& column);
