#pragma once

#include <QString>
#include <vector>

#include "platform/base/value.h"

using Keys = std::vector<Key>;

// Skills, tools and predecessors are stored as a text of keys, each framed by bars: "|12||40|".

/// The keys in order. What is no number, or lacks its closing bar, is skipped.
Keys ParseKeySet(QStringView text);
QString KeySetText(const Keys& keys);
bool KeySetContains(const QString& text, Key key);

/// Every run of digits in a text, however they are separated: "3,7," gives 3 and 7.
Keys KeysFoundIn(const QString& text);

/// An SQL condition that the column holds one of the keys, however many; false for no keys.
QString InKeys(const QString& column, const Keys& keys);
