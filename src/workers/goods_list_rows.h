#pragma once

#include <QHash>
#include <QStringList>
#include <optional>

#include "common/key_set.h"

// The rows of a worker's lists of tools and of works. A row is one text: for a work its number
// ("%3d") and a blank, then the goods' name, 300 blanks that keep the rest out of sight, and the
// goods' key framed by bars. Only the keys are stored.

QString ToolRowText(const QString& name, Key key);
QString WorkRowText(int number, const QString& name, Key key);

/// The rows of a stored key set; the works are numbered from 1. A key that names no goods gives a
/// row without a name.
QStringList ToolRows(const QString& keySet, const QHash<Key, QString>& names);
QStringList WorkRows(const QString& keySet, const QHash<Key, QString>& names);

/// The key that ends the row, between its last two bars.
std::optional<Key> RowKey(const QString& row);
/// The rows' keys as a stored key set, in the order of the rows.
QString RowsKeySet(const QStringList& rows);

/// Swaps the works of two rows, while each number stays on its place: a row's first three
/// characters. False, and nothing changes, when either row is missing.
bool SwapWorks(QStringList& rows, int from, int to);

/// The names of the goods, by their keys, in one statement. A failure is reported and gives no
/// names.
QHash<Key, QString> GoodsNames(const Keys& keys);
