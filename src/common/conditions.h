#pragma once

#include <QStringList>
#include <optional>

#include "platform/db/record.h"

/// What a list's selection adds to the WHERE clause of its statement. Chosen values reach the
/// statement only as parameters, each named after its column.
class Conditions {
 public:
  /// The column's moments lie within the days, the last one whole. A day not given bounds nothing.
  /// With `longWithoutIndex`, a period of more than kLongPeriod does not use the column's index:
  /// over most of a big table, the index costs more than reading every row.
  void period(const QString& column, std::optional<Moment> firstDay, std::optional<Moment> lastDay,
              bool longWithoutIndex = false);
  static constexpr Days kLongPeriod{92};
  /// The column holds the key, when a key is chosen and its "Visi" box is not ticked.
  void key(const QString& column, Key key, bool all = false);
  /// Any other condition, with the parameters that it names.
  void add(const QString& condition, const Params& params = {});

  /// " AND " before each condition, to follow a WHERE clause.
  QString text() const;
  const Params& params() const { return params_; }

 private:
  QStringList conditions_;
  Params params_;
};

/// The statement, sorted by the order when one is given ("GNOS DESC, ISN").
QString Ordered(const QString& sql, const QString& order);
