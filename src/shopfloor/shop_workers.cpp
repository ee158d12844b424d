#include "shopfloor/shop_workers.h"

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
