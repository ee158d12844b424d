#pragma once

#include <QString>
#include <map>

#include "common/key_set.h"
#include "platform/base/value.h"

// A work's predecessors are the works of its product that must be finished first, stored in
// O_ZQ_DARBI.ISPARENT_LIST as a key set, "|12||40|".

/// Whether no listed work of the product is unfinished, as UnfinishedWorks counts it. Listed works
/// of other products, and keys of works that are gone, hold nothing back. True at once for an
/// empty list.
bool AreWorksFinished(Key product, const QString& predecessors);

/// The order number (ISPARENT) of a work with these predecessors, greater than that of each: the
/// key plus the order number of the listed work with the greatest order number, the greater key
/// among equals. 0 without predecessors, and when no listed work exists.
int GetParentFromList(const QString& predecessors);

/// Of these works, the unfinished ones, each with its product. A work is finished once accepted,
/// unless it holds its successors back for a wait after the acceptance (STARPLAIKS_FLAG 1), which
/// is then counted on the seat's clock. Keys of works that are gone are left out. It runs no
/// statement for no works.
std::map<Key, Key> UnfinishedWorks(const Keys& works);
