// What the database layer itself costs; every other figure stands on these.

#include "platform/db/unit_of_work.h"
#include "support/shop_benchmark.h"

SHOP_BENCHMARK(database) {
  figures["fetch_100k_ms"] = MedianMs([] { Db().rows("SELECT FIRST 100000 * FROM O_ZQ_TIME"); });
  figures["insert_10k_ms"] = MedianMs([] {
    UnitOfWork unit{Db()};
    for (int row = 0; row < 10'000; ++row) {
      unit.execute("INSERT INTO N_BANKA (GNOS) VALUES (:GNOS)", {{"GNOS", "Banka"}});
    }
    unit.commit();
  });
}
