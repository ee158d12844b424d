#pragma once

#include "platform/data/dataset.h"

// The stages of a project's life, which the users keep themselves (N_ZQ_STADIJA).

/// Checks the stage being edited, stamps the save and saves and logs it as one command. A new stage
/// whose colour nobody chose is black. Returns the stage's key; a Refusal says what is wrong.
Key SaveStage(Dataset& stage);

/// Copies the stage with all that it holds. The copy is stored at once, and logged only when it is
/// saved. Returns the copy's key.
Key CopyStage(Key source);
