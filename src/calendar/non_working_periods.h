#pragma once

#include <functional>
#include <vector>

#include "calendar/shop_hours.h"

/// The table of the shop's non-working periods: sorted, without overlaps, over a run of whole days
/// that grows, earlier or later, to every day that a question touches. Each day is filled once.
///
/// A question that would need more periods than the table holds fails with the message of an
/// overflow, and so does every work of some length when the breaks leave no working time at all.
class NonWorkingPeriods {
 public:
  explicit NonWorkingPeriods(ShopHours hours) : hours_(std::move(hours)) {}

  /// The end of `length` of working time that begins at `start`, which first comes back moved out
  /// of the period that it lies in: to the period's end, or to the end of the next period when that
  /// begins exactly there (no further). A start at a period's end stays. The end may fall on the
  /// start of a period; it never lies inside one.
  Moment endOfWork(Moment& start, Duration length);
  /// Only the move of endOfWork.
  Moment movedOutOfPeriod(Moment start);
  /// The time from one moment to a later one that lies outside every period; negative when `to` is
  /// the earlier. kZeroDay stands for no moment, and gives 0.
  Duration workingTime(Moment from, Moment to);

  /// How many periods are held; the most is kMostPeriods.
  size_t NonWorkingPeriodCount() const { return periods_.size(); }
  static constexpr size_t kMostPeriods = 500'000;

 private:
  struct Full {};

  /// Runs the question; if the table is full, empties it and asks again, and if the question by
  /// itself needs more, fails with the overflow's message for the moment asked about.
  template <class Question>
  auto withRoom(Moment asked, Question question) -> decltype(question());
  [[noreturn]] static void overflow(Moment asked);

  /// Fills the days from the first to the last, both included, that are not filled yet.
  void ExtendNonWorkingPeriods(Moment firstDay, Moment lastDay);
  std::vector<NonWorkingPeriod> periodsOfDays(Moment firstDay, Moment endDay) const;
  Moment moveOut(Moment start);
  Moment walk(Moment from, Duration length);
  /// The first period that does not start before the moment, filling days until there is one.
  size_t firstFrom(Moment moment);

  ShopHours hours_;
  std::vector<NonWorkingPeriod> periods_;
  /// The days filled: from firstDay_ up to but not including endDay_.
  Moment firstDay_{};
  Moment endDay_{};
};
