// What the selection dialog costs on a large shop: reading its lists, and a statement that applies
// a choice of thousands of keys.

#include "dialogs/selection.h"
#include "support/shop_benchmark.h"

SHOP_BENCHMARK(dialogs) {
  const auto readLists = [] {
    for (int page = 0; page <= static_cast<int>(SelectionPage::Materials); ++page)
      ListedRows(static_cast<SelectionPage>(page));
  };
  figures["selection_lists_ms"] = MedianMs(readLists);
  figures["selection_lists_statements"] = CountStatements(readLists);

  std::vector<ListedRow> materials = ListedRows(SelectionPage::Materials);
  const int listed = static_cast<int>(materials.size());
  materials.pop_back();
  const Selection chosen{materials, false, listed};
  figures["selection_keys"] = static_cast<double>(chosen.keys().size());
  figures["selection_count_ms"] = MedianMs([&] {
    Db().value("SELECT COUNT(*) FROM O_ZQ_MATERIALI WHERE" +
               chosen.condition("O_ZQ_MATERIALI.ISPRECE"));
  });
}
