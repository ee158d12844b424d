#include "reports/report_period.h"

QString PeriodText(Moment from, Moment to) { return DateText(from) + '-' + DateText(to); }

Params PeriodParams(Moment from, Moment to) {
  return {{"DAT_NO", DayOf(from)}, {"DAT_LIDZ", DayOf(to) + Days{1} - 1ms}};
}
