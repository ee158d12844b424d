#include "common/stock.h"

#include "common/main_form_dati.h"
#include "common/reserved_rows.h"

namespace {

bool IsCountedSince(Key goods, Key store, Moment date) {
  return static_cast<bool>(Db().row(
      "SELECT FIRST 1 PAV.ISN FROM O_PRATL_PAV PAV "
      "JOIN O_PRATL_PRC PRC ON PRC.ISPRATLPAV = PAV.ISN "
      "WHERE PAV.ISNODALA = :ISNODALA AND PRC.ISPRECE = :ISPRECE AND PAV.DATUMS >= :DATUMS",
      {{"ISNODALA", store}, {"ISPRECE", goods}, {"DATUMS", date}}));
}

}  // namespace

double GetStockBalance(Key goods, Key store, const QString& nelegaliz) {
  QString sql = "SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :ISPRECE";
  if (store != kAllStores) sql += " AND ISNODALA = :ISNODALA";
  if (!nelegaliz.isEmpty() && nelegaliz != kAllStockKinds) {
    sql += " AND NELEGALIZ = CAST(:NELEGALIZ AS VARCHAR(255))";
  }
  return Db()
      .value(sql, {{"ISPRECE", goods}, {"ISNODALA", store}, {"NELEGALIZ", nelegaliz}})
      .toDouble();
}

void UpdateStockBalance(Key goods, Key store, StockUpdate mode, double quantity,
                        const QString& nelegaliz, Moment date) {
  if (goods == 0) goods = kReservedRow;
  if (mode == StockUpdate::UnlessCounted && IsCountedSince(goods, store, date)) return;
  Db().execute(
      "EXECUTE PROCEDURE UPDATETEKATLIK(:ISPRECE, :ISNODALA, :DAUDZUMS, :NELEGALIZ, :FLAG)",
      {{"ISPRECE", goods},
       {"ISNODALA", store},
       {"DAUDZUMS", quantity},
       {"NELEGALIZ", nelegaliz.isEmpty() ? "F" : nelegaliz.left(1)},
       {"FLAG", mode}});
}
