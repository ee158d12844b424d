#include "reports/productivity_comparison.h"

#include "common/texts.h"
#include "platform/base/numbers.h"

QString ProductivityComparisonSql(const QString& workerCondition) {
  // A work's planned hours count once for each worker who clocked it, however many records the
  // breaks split the worker's time into.
  return "SELECT N_AGENTS.GNOS DARBINIEKS, SUM(O_ZQ_DARBI.STUNDU_SK) STUNDU_SK, "
         "SUM(W.ILGUMS)*24 IZPILDITS_H, "
         "CASE WHEN SUM(O_ZQ_DARBI.STUNDU_SK) > 0 THEN 100.00 + (SUM(O_ZQ_DARBI.STUNDU_SK) - "
         "SUM(W.ILGUMS)*24) / SUM(O_ZQ_DARBI.STUNDU_SK)*100.00 END PROCENTS "
         "FROM (SELECT O_ZQ_TIME.ISAGENTS, O_ZQ_TIME.ISZQDARBI, "
         "SUM(O_ZQ_TIME.TIME_END-O_ZQ_TIME.TIME_START) ILGUMS FROM O_ZQ_TIME "
         "WHERE O_ZQ_TIME.TIME_START BETWEEN :DAT_NO AND :DAT_LIDZ" +
         JoinConditions({workerCondition}) +
         " GROUP BY O_ZQ_TIME.ISAGENTS, O_ZQ_TIME.ISZQDARBI) W "
         "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISN = W.ISZQDARBI "
         "JOIN N_AGENTS ON N_AGENTS.ISN = W.ISAGENTS "
         "GROUP BY N_AGENTS.GNOS, W.ISAGENTS "
         "ORDER BY 4 DESC NULLS LAST, 1 COLLATE LV";
}

std::optional<int> ThresholdColor(const Value& percent, const QString& threshold1, int color1,
                                  const QString& threshold2, int color2) {
  const std::optional<double> first = ParseNumber(threshold1);
  const std::optional<double> second = ParseNumber(threshold2);
  if (!first || !second || percent.isNull()) return std::nullopt;
  if (percent.toDouble() > *second) return color2;
  if (percent.toDouble() > *first) return color1;
  return std::nullopt;
}
