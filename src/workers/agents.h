#pragma once

#include <QString>

#include "platform/base/value.h"

class Dataset;

// Workers and teams, the rows of N_AGENTS. A row is a team when another row hangs under it, and a
// worker otherwise; a team's members are the rows that name it in ISPARENT.

inline constexpr auto kAgentsRight = "!?";
/// The rows as a refusal for want of a right names them.
inline constexpr auto kAgentsRows = "aģentus";
inline constexpr auto kNewAgentName = "Jauns aģents";
inline constexpr auto kNewMemberName = "Jauns aģents (Zem esošā)";

/// Refuses a row of N_AGENTS without a name, before anything writes it.
void CheckAgentName(const Dataset& record);
/// Inserts a row with nothing but its parent and name, and returns its key.
Key InsertAgent(Key parent, const QString& name);
/// Takes a member out of its team, to the top level.
void DetachAgent(Key key);
void DeleteAgent(Key key);

/// The first, by name, whose name begins with the text; else whose card code it is; else who holds
/// a tool with this article. 0 when nobody is found.
Key FindAgent(const QString& text);

/// Copies a worker, or a team with its direct members, all or nothing. Each copy is named after
/// its source with "-KOPIJA", keeps every other column, and is logged as new. Returns the key of
/// the copy of the source, which stands at the top level.
Key CopyAgent(Key source);
