#pragma once

#include <optional>
#include <vector>

#include "calendar/shop_hours.h"

/// The plan rows of one worker or team in the present run, kept so that the scheduler can tell,
/// without a statement, whether the agent is busy over a span and where it may fit a work.
class AgentSchedule {
 public:
  /// Stretches of time that the rows cover, joined where they overlap or touch; a row of no length
  /// is a point that covers its moment. Sorted, and apart from one another.
  struct Covered {
    Moment from;
    Moment to;
    /// Whether `to` itself is covered.
    bool toIncluded = false;
  };

  void add(Moment start, Moment end);

  /// The plan's overlap test: a row overlaps the span from S to E when it starts at or before S
  /// and ends after S, or ends after E and starts at or before E, or starts at or after S and ends
  /// at or before E. A row that ends exactly at S does not overlap; one that starts at E does.
  bool IsTeamBusy(Moment start, Moment end) const;
  /// Whether a row starts or ends after the moment.
  bool hasRowAfter(Moment moment) const;
  /// The least end among the rows that start or end after the moment.
  std::optional<Moment> firstEndAfter(Moment moment) const;

  /// The rows' ends, sorted.
  const std::vector<Moment>& ends() const { return ends_; }
  const std::vector<Covered>& covered() const { return covered_; }
  /// Whether a row ends before it starts; such rows are not in covered().
  bool hasBackwardRows() const { return !backward_.empty(); }

 private:
  void addPoint(Moment moment);
  void addStretch(Moment from, Moment to);

  std::vector<Span> rows_;
  std::vector<Moment> ends_;
  std::vector<Covered> covered_;
  std::vector<Span> backward_;
  std::optional<Moment> latestStart_;
  std::optional<Moment> latestEnd_;
};
