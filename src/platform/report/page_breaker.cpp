#include "platform/report/page_breaker.h"

PageBreaker::PageBreaker(double room, double pageHeader)
    : room_(room), pageHeader_(pageHeader), used_(pageHeader) {}

PageBreaker::Place PageBreaker::place(double height) { return put(height, false); }

PageBreaker::Place PageBreaker::placeRepeated(double height) { return put(height, true); }

PageBreaker::Place PageBreaker::put(double height, bool repeated) {
  // A little slack, so that bands which fit exactly are not pushed over by rounding.
  constexpr double kSlack = 1e-6;
  if (holdsBands_ && used_ + height > room_ + kSlack) newPage();
  const Place place{page_, used_};
  used_ += height;
  if (repeated) {
    repeated_ += height;
  } else {
    holdsBands_ = true;
  }
  return place;
}

void PageBreaker::newPage() {
  ++page_;
  used_ = pageHeader_ + repeated_;
  holdsBands_ = false;
}
