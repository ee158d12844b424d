// Opening the projects window on the large shop's 2,000 projects.

#include "projects/ui/pasutijumi.h"
#include "support/shop_benchmark.h"

SHOP_BENCHMARK(projects) {
  const Step open = [] {
    ShowAndPaint(Ensure(Pasutijumi, nullptr));
    delete Pasutijumi;
  };
  figures["statements"] = CountStatements(open);
  figures["ms"] = MedianMs(open);
}
