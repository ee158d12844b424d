#pragma once

#include <QWidget>

#include "platform/base/moment.h"

class TAtlaseAtsk;

// The work plan's two reports, which take over the plan window's selection. Each report belongs
// to the window and is made once; these show it in a preview and return when it is closed.

/// The downtime report, over the plan's starts (1) or ends (2) from 00:00 of the first day up to
/// and including 00:00 of the last, or over the whole plan (0).
void PreviewDowntimeReport(QWidget* owner, const TAtlaseAtsk& selection, int dateSelection,
                           Moment firstDay, Moment lastDay);
void PreviewIntervalReport(QWidget* owner, const TAtlaseAtsk& selection);
