// Opening the catalogue of goods, on its first group of 200 goods.

#include "catalogue/ui/goods_catalogue.h"
#include "support/shop_benchmark.h"

SHOP_BENCHMARK(catalogue) {
  QWidget owner;
  const auto open = [&] {
    delete n_klprec;
    ShowAndPaint(Ensure(n_klprec, &owner));
  };
  figures["statements"] = CountStatements(open);
  figures["ms"] = MedianMs(open);
  delete n_klprec;
}
