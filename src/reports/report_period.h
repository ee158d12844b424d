#pragma once

#include "platform/base/moment.h"
#include "platform/db/record.h"

/// "01.05.2024-31.05.2024"
QString PeriodText(Moment from, Moment to);

/// The parameters of a period for "BETWEEN :DAT_NO AND :DAT_LIDZ": DAT_NO is the start of the
/// first day and DAT_LIDZ the last millisecond of the last day, so that all of the last day is in.
/// Every statement of a report, and every query that its rows need, binds its period so.
Params PeriodParams(Moment from, Moment to);
