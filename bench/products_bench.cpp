// Opening the products window on the large shop's 10,000 products.

#include "products/ui/produkti.h"
#include "support/shop_benchmark.h"

SHOP_BENCHMARK(products) {
  const Step open = [] {
    ShowAndPaint(Ensure(Produkti, nullptr));
    delete Produkti;
  };
  figures["statements"] = CountStatements(open);
  figures["ms"] = MedianMs(open);
}
