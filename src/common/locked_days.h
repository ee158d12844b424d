#pragma once

#include "platform/base/moment.h"

/// False when the moment's day is locked in O_DIENAS: its records may not be changed or deleted.
bool IsDateEditable(Moment moment);

/// Locks the days that lie N_ISI.ISIBLOKDIENAS or more days back. Days without a row stay open.
void LockOldDays();
