// Opening the time-records window on the large shop's 500,000 records, with no filter set.

#include "calendar/ui/time_data.h"
#include "support/shop_benchmark.h"

SHOP_BENCHMARK(times) {
  const Step open = [] {
    ShowAndPaint(Ensure(TimeData, nullptr));
    delete TimeData;
  };
  figures["statements"] = CountStatements(open);
  figures["ms"] = MedianMs(open);
  figures["peak_mb"] = PeakMb(open);
}
