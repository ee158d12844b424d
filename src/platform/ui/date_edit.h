#pragma once

#include <QDateEdit>
#include <QTimeEdit>
#include <optional>

#include "platform/base/moment.h"

/// A date picker that can be empty. Typing into an empty one starts from today.
class DateEdit : public QDateEdit {
 public:
  DateEdit();

  std::optional<Moment> day() const;
  void setDay(std::optional<Moment> moment);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void stepBy(int steps) override;
};

/// A picker for a time of day, or for a length of less than a day.
class TimeEdit : public QTimeEdit {
 public:
  explicit TimeEdit(const QString& format = "H:mm:ss");

  Duration timeOfDay() const { return Duration{time().msecsSinceStartOfDay()}; }
  void setTimeOfDay(Duration time);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
