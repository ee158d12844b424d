#pragma once

#include "shopfloor/terminal_state.h"

// The three actions of the worker terminal. Each is one unit of work: all or nothing.

/// Opens a time record of the worker on the work, with its materials issued at the work's first
/// start when stock control is on, and the worker's team written into the plan. Does nothing when
/// the work, or its product, is gone or the work was accepted meanwhile, and when another terminal
/// has started the worker meanwhile.
void StartWork(const TerminalWorker& worker, Key work);

/// Sends the work to control, with its materials passed on when stock control is on. Does
/// nothing when another seat has sent or accepted it meanwhile. The time record stays open.
void SendWorkToControl(Key work);

/// Closes the worker's open time record of the work, split into working pieces.
void EndWorkday(Key worker, Key work);
