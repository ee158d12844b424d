#include "common/conditions.h"

#include "common/texts.h"

namespace {

/// "O_ZQ_TIME.TIME_START" gives "TIME_START".
QString ParameterOf(const QString& column) { return column.section('.', -1); }

}  // namespace

void Conditions::period(const QString& column, std::optional<Moment> firstDay,
                        std::optional<Moment> lastDay, bool longWithoutIndex) {
  const QString name = ParameterOf(column);
  const bool isLong =
      longWithoutIndex && (!firstDay || !lastDay || *lastDay - *firstDay > kLongPeriod);
  const QString compared = isLong ? column + " + 0" : column;
  if (firstDay) add(compared + " >= :" + name + "_NO", {{name + "_NO", DayOf(*firstDay)}});
  if (lastDay) {
    add(compared + " < :" + name + "_LIDZ", {{name + "_LIDZ", DayOf(*lastDay) + Days{1}}});
  }
}

void Conditions::key(const QString& column, Key key, bool all) {
  if (key > 0 && !all) add(column + " = :" + ParameterOf(column), {{ParameterOf(column), key}});
}

void Conditions::add(const QString& condition, const Params& params) {
  conditions_ << condition;
  params_.insert(params_.end(), params.begin(), params.end());
}

QString Conditions::text() const { return JoinConditions(conditions_); }

QString Ordered(const QString& sql, const QString& order) {
  return order.isEmpty() ? sql : sql + " ORDER BY " + order;
}
