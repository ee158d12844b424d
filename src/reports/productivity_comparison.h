#pragma once

#include <QString>
#include <optional>

#include "platform/base/value.h"

/// One row for each worker with time records in the period: the planned hours of the works that
/// the worker clocked, each work once; the hours of the worker's closed records; and the per cent,
/// 100 when the two agree and more when fewer hours were worked, empty without planned hours.
/// Best first. The condition is on O_ZQ_TIME.ISAGENTS, as Selection::condition gives it; the
/// period's parameters are PeriodParams.
QString ProductivityComparisonSql(const QString& workerCondition);

/// The colour of a row: the second one above the second threshold, else the first above the
/// first, else none. A threshold is a decimal number; one that is not colours no row at all.
std::optional<int> ThresholdColor(const Value& percent, const QString& threshold1, int color1,
                                  const QString& threshold2, int color2);
