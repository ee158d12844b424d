#include "calendar/predecessors.h"

#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "platform/seat/clock.h"

namespace {

/// That a work of O_ZQ_DARBI is unfinished.
constexpr auto kUnfinished =
    " AND (COALESCE(O_ZQ_DARBI.KONTROLE, 0) != 3 OR "
    "COALESCE(O_ZQ_DARBI.STARPLAIKS_FLAG, 0) = 1 AND "
    "DATEDIFF(SECOND FROM O_ZQ_DARBI.KONTROLE_3_LAIKS TO CAST(:NOW AS TIMESTAMP)) < "
    "DATEDIFF(SECOND FROM CAST('30.12.1899' AS TIMESTAMP) TO O_ZQ_DARBI.STARPLAIKS))";

}  // namespace

std::map<Key, Key> UnfinishedWorks(const Keys& works) {
  std::map<Key, Key> unfinished;
  if (works.empty()) return unfinished;
  for (const Record& work :
       Db().query("SELECT O_ZQ_DARBI.ISN, O_ZQ_DARBI.ISZQPRODUKTS FROM O_ZQ_DARBI WHERE " +
                      InKeys("O_ZQ_DARBI.ISN", works) + kUnfinished,
                  {{"NOW", Now()}})) {
    unfinished[work.key()] = work["ISZQPRODUKTS"].toInt();
  }
  return unfinished;
}

bool AreWorksFinished(Key product, const QString& predecessors) {
  for (const auto& [work, itsProduct] : UnfinishedWorks(ParseKeySet(predecessors))) {
    if (itsProduct == product && work > 0) return false;
  }
  return true;
}

int GetParentFromList(const QString& predecessors) {
  const Keys keys = ParseKeySet(predecessors);
  if (keys.empty()) return 0;
  const Record last =
      Db().row("SELECT FIRST 1 O_ZQ_DARBI.ISN, O_ZQ_DARBI.ISPARENT FROM O_ZQ_DARBI WHERE " +
               InKeys("O_ZQ_DARBI.ISN", keys) +
               " ORDER BY O_ZQ_DARBI.ISPARENT DESCENDING, O_ZQ_DARBI.ISN DESCENDING");
  if (!last) return 0;
  return last.key() + last["ISPARENT"].toInt();
}
