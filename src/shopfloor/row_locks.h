#pragma once

#include "platform/base/value.h"

// Rows that a terminal holds while it starts a work, so that two seats cannot act on one work or
// one worker at the same moment. Each is held until the caller's unit of work ends; while another
// seat holds it, the lock refuses at once with a message.

/// Keeps other seats from starting, sending or accepting the work.
void LockWork(Key work);

/// Keeps other terminals from starting the worker.
void LockWorker(Key worker);
