// Opening the tree of workers and teams on the large shop.

#include "support/shop_benchmark.h"
#include "workers/ui/agenti_sar.h"

SHOP_BENCHMARK(workers) {
  const Step open = [] {
    TAgentiSar window{nullptr};
    ShowAndPaint(window);
  };
  figures["statements"] = CountStatements(open);
  figures["ms"] = MedianMs(open);
}
