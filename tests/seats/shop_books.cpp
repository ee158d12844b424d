#include "seats/shop_books.h"

#include <cmath>

#include "support/shop_test.h"

namespace {

using Stock = std::map<std::pair<Key, Key>, double>;

/// The quantity for each goods and store that the statement gives in its three columns.
Stock ByGoodsAndStore(Connection& db, const QString& sql, const Params& params = {}) {
  Stock stock;
  for (const Record& row : db.query(sql, params)) {
    stock[{row.at(0).toInt(), row.at(1).toInt()}] += row.at(2).toDouble();
  }
  return stock;
}

constexpr auto kBaseStore = "(SELECT FIRST 1 ISN FROM N_DEPART WHERE BAZE_FLAG = 'T')";
constexpr auto kMainDepartment = "(SELECT FIRST 1 ISN FROM N_DEPART WHERE GALV_NODALA = 'T')";

}  // namespace

OpeningStock::OpeningStock(Connection& db)
    : stock_(ByGoodsAndStore(db, "SELECT ISPRECE, ISNODALA, ATLIKUMS FROM O_TEKATLIK")),
      lastWaybill_(db.value("SELECT COALESCE(MAX(ISN), 0) FROM O_PARPAV").toInt()) {}

QStringList OpeningStock::differences(Connection& db) const {
  Stock expected = stock_;
  const Stock moved =
      ByGoodsAndStore(db,
                      "SELECT L.ISPRECE, H.ISNODALAUZ, L.DAUDZUMS FROM O_PARPAV H "
                      "JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN WHERE H.ISN > :LAST "
                      "UNION ALL SELECT L.ISPRECE, H.ISNODALANO, -L.DAUDZUMS FROM O_PARPAV H "
                      "JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN WHERE H.ISN > :LAST",
                      {{"LAST", lastWaybill_}});
  for (const auto& [place, quantity] : moved) expected[place] += quantity;
  Stock stock = ByGoodsAndStore(db, "SELECT ISPRECE, ISNODALA, ATLIKUMS FROM O_TEKATLIK");
  for (const auto& [place, quantity] : expected) stock.try_emplace(place, 0.0);

  QStringList differences;
  for (const auto& [place, quantity] : stock) {
    const double should = expected.contains(place) ? expected.at(place) : 0.0;
    if (std::abs(quantity - should) > 1e-6) {
      differences
          << QString{"%1|%2: %3, %4"}.arg(place.first).arg(place.second).arg(quantity).arg(should);
    }
  }
  return differences;
}

QStringList MaterialsIssuedOtherThanOnce(Connection& db) {
  return RowTexts(
             db,
             QString{
                 "SELECT ISN, ISSUED, CLOCKED FROM (SELECT D.ISN, "
                 "(SELECT COUNT(*) FROM O_PARPAV H WHERE H.NR_PAVADZ = CAST(D.ISN AS VARCHAR(15)) "
                 "AND H.ISNODALANO = %1) ISSUED, "
                 "IIF(EXISTS (SELECT T.ISN FROM O_ZQ_TIME T WHERE T.ISZQDARBI = D.ISN), 1, 0) "
                 "CLOCKED FROM O_ZQ_DARBI D WHERE EXISTS "
                 "(SELECT M.ISN FROM O_ZQ_MATERIALI M WHERE M.ISZQDARBI = D.ISN)) "
                 "WHERE ISSUED <> CLOCKED ORDER BY ISN"}
                 .arg(kBaseStore)) +
         RowTexts(db, QString{"SELECT H.NR_PAVADZ, L.ISPRECE, "
                              "SUM(IIF(H.ISNODALANO = %1, L.DAUDZUMS, 0)), "
                              "SUM(IIF(H.ISNODALAUZ = %2, L.DAUDZUMS, 0)) "
                              "FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN "
                              "GROUP BY H.NR_PAVADZ, L.ISPRECE "
                              "HAVING SUM(IIF(H.ISNODALAUZ = %2, L.DAUDZUMS, 0)) > "
                              "SUM(IIF(H.ISNODALANO = %1, L.DAUDZUMS, 0)) + 0.000001"}
                          .arg(kBaseStore, kMainDepartment));
}

QStringList TimeCountedTwice(Connection& db) {
  return RowTexts(db,
                  "SELECT A.ISAGENTS, A.ISN, B.ISN FROM O_ZQ_TIME A JOIN O_ZQ_TIME B "
                  "ON B.ISAGENTS = A.ISAGENTS AND B.ISN > A.ISN "
                  "AND B.TIME_START < COALESCE(A.TIME_END, CAST('31.12.3000' AS DATE)) "
                  "AND A.TIME_START < COALESCE(B.TIME_END, CAST('31.12.3000' AS DATE)) "
                  "ORDER BY A.ISAGENTS, A.ISN, B.ISN");
}

QStringList TimeAfterAcceptance(Connection& db) {
  return RowTexts(db,
                  "SELECT T.ISAGENTS, T.ISN, T.ISZQDARBI FROM O_ZQ_TIME T "
                  "JOIN O_ZQ_DARBI D ON D.ISN = T.ISZQDARBI "
                  "WHERE T.TIME_END IS NULL AND D.KONTROLE = 3 ORDER BY T.ISN");
}

QStringList PlanNotWhole(Connection& db) {
  QStringList faults;
  const int stamps = db.value("SELECT COUNT(DISTINCT TIME_UPDATE) FROM O_ZQ_DARBUPLANS").toInt();
  if (stamps != 1) faults << QString{"stamps|%1"}.arg(stamps);
  for (const QString& work :
       RowTexts(db,
                "SELECT D.ISN FROM O_ZQ_DARBI D JOIN O_ZQ_PRODUKTS P ON P.ISN = D.ISZQPRODUKTS "
                "WHERE P.STATUSS = 1 AND COALESCE(D.KONTROLE, 0) <> 3 AND NOT EXISTS "
                "(SELECT R.ISN FROM O_ZQ_DARBUPLANS R WHERE R.ISZQDARBS = D.ISN) ORDER BY D.ISN")) {
    faults << "no row|" + work;
  }
  return faults;
}
