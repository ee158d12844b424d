#pragma once

#include "platform/data/dataset.h"

// The goods groups, which are also the groups of works and the kinds of products.

/// The right code of the catalogue, its goods and its groups.
inline constexpr auto kCatalogueRight = "!@";
inline constexpr auto kNoRightToAddGroups = "Jums nav tiesības pievienot preču grupas !!!";
inline constexpr auto kNoRightToEditGroups = "Jums nav tiesības labot preču grupas !!!";

/// Checks the group being edited in the dataset, stamps its creation when it has none, and saves
/// and logs it as one command. Returns its key; a Refusal says what is wrong.
Key SaveGoodsGroup(Dataset& group);

/// Deletes the group after asking, unless it is the reserved one or still has groups or goods in
/// it. Returns whether it was deleted.
bool DeleteGoodsGroup(Key group, const QString& name);

/// The groups that may stand above the group: all but itself and those below it.
std::vector<Record> PossibleParentGroups(Key group);
