#pragma once

/// Puts bands of known heights one under the other onto pages. It is arithmetic alone: what a band
/// holds, and how tall its text is, was settled before.
class PageBreaker {
 public:
  struct Place {
    /// Counted from 0.
    int page = 0;
    /// From the top of the room inside the margins.
    double top = 0;
  };

  /// `room` is the height inside the margins; `pageHeader` what the page header takes on every
  /// page, the first one too.
  PageBreaker(double room, double pageHeader);

  /// Places a band under the last one, or at the top of a new page when it does not fit. A band
  /// taller than a whole page goes onto a page of its own, and what does not fit is cut off.
  Place place(double height);
  /// Places a band as place() does, and repeats it under the page header of every later page.
  Place placeRepeated(double height);

  /// The pages begun so far; there is always one.
  int pages() const { return page_ + 1; }
  /// Where the repeated bands stand on each later page, in the order they were placed.
  double repeatedTop() const { return pageHeader_; }

 private:
  Place put(double height, bool repeated);
  void newPage();

  double room_;
  double pageHeader_;
  double repeated_ = 0;
  int page_ = 0;
  double used_;
  /// Whether the page holds anything but what every page holds.
  bool holdsBands_ = false;
};
