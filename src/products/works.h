#pragma once

#include "common/key_set.h"
#include "platform/data/dataset.h"

/// Throws a Refusal, naming the control to correct, for a work that may not be saved: one of no
/// product, without a catalogue work, or waiting for itself through its predecessors.
void CheckWork(const Dataset& work);

/// Gives each work of the product its order number from its predecessors, in one pass in the
/// database's order: a work that comes before one of its predecessors keeps a number from that
/// predecessor's old one until the next pass.
void RecalcWorkOrder(Key product);

/// The other works of the product that may precede the work, by their order number: ISN and GNOS,
/// the name of the catalogue work. Those that wait for the work, directly or through others, are
/// not among them. A new work, of key 0, may follow any.
std::vector<Record> PredecessorChoices(Key product, Key work);

/// Throws a Refusal when one of the chosen predecessors waits for the work itself, directly or
/// through others, as the product's works stand now.
void CheckPredecessors(Key product, Key work, const Keys& predecessors);
