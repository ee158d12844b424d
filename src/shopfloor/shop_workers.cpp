#include "shopfloor/shop_workers.h"

#include "common/main_form_dati.h"

std::vector<Record> ListShopWorkers() {
  return Db().rows(
      "SELECT N_AGENTS.ISN, N_AGENTS.GNOS, N_AGENTS.DARBU_LIST, N_AGENTS.ISPARENT, N_AGENTS.KODS, "
      "N_AGENTS.NESTRADA_DATUMS FROM N_AGENTS WHERE NOT EXISTS (SELECT N_AGENTS2.ISN FROM "
      "N_AGENTS N_AGENTS2 WHERE N_AGENTS2.ISPARENT = N_AGENTS.ISN) ORDER BY 2");
}

int FindByCardCode(const std::vector<Record>& workers, const QString& code) {
  if (code.isEmpty()) return -1;
  const auto codeOf = [&](size_t index) { return workers[index]["KODS"].toText(); };
  for (size_t index = 0; index < workers.size(); ++index) {
    if (codeOf(index) == code) return static_cast<int>(index);
  }
  for (size_t index = 0; index < workers.size(); ++index) {
    if (codeOf(index).startsWith(code)) return static_cast<int>(index);
  }
  return -1;
}
