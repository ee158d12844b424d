#pragma once

#include "platform/data/dataset.h"

/// Throws a Refusal, naming the control to correct, for a material that may not be saved: one of
/// no work, without a catalogue material, or of quantity 0. A negative quantity is taken.
void CheckMaterial(const Dataset& material);

/// What a material takes from its catalogue row: GNOS, MERVIENIBA and CENA, the first sale price
/// without tax. An empty record when the row is gone.
Record CatalogueMaterial(Key goods);
