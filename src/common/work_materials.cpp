#include "common/work_materials.h"

#include <map>

#include "common/main_form_dati.h"
#include "common/stock.h"
#include "platform/base/numbers.h"

Key FindStore(StoreFlag flag) {
  const QString column = flag == StoreFlag::Base ? "BAZE_FLAG" : "GALV_NODALA";
  return Db()
      .value("SELECT FIRST 1 N_DEPART.ISN FROM N_DEPART WHERE N_DEPART." + column + " = 'T'")
      .toInt();
}

std::vector<MaterialLine> WorkMaterialLines(Key work) {
  std::vector<MaterialLine> lines;
  for (const Record& row :
       Db().query("SELECT O_ZQ_PRODUKTS.ISNODALA, O_ZQ_MATERIALI.ISPRECE, O_ZQ_MATERIALI.DAUDZUMS, "
                  "N_KLPREC.PAKALPOJ, N_KLPREC.ARTIKULS, N_KLPREC.GNOS "
                  "FROM O_ZQ_MATERIALI "
                  "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISN = O_ZQ_MATERIALI.ISZQDARBI "
                  "JOIN O_ZQ_PRODUKTS ON O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
                  "JOIN N_KLPREC ON N_KLPREC.ISN = O_ZQ_MATERIALI.ISPRECE "
                  "WHERE O_ZQ_MATERIALI.ISZQDARBI = :ISZQDARBI ORDER BY O_ZQ_MATERIALI.ISN",
                  {{"ISZQDARBI", work}})) {
    lines.push_back({.station = row["ISNODALA"].toInt(),
                     .goods = row["ISPRECE"].toInt(),
                     .quantity = row["DAUDZUMS"].toDouble(),
                     .isService = row["PAKALPOJ"].isT(),
                     .article = row["ARTIKULS"].toText(),
                     .name = row["GNOS"].toText()});
  }
  return lines;
}

bool IsWorkStarted(Key work) {
  return static_cast<bool>(
      Db().row("SELECT FIRST 1 O_ZQ_TIME.ISN FROM O_ZQ_TIME WHERE O_ZQ_TIME.ISZQDARBI = :ISZQDARBI",
               {{"ISZQDARBI", work}}));
}

bool CheckWorkMaterials(Key work) {
  if (IsWorkStarted(work)) return true;
  const Key base = FindStore(StoreFlag::Base);
  if (base <= 0) return false;

  std::map<Key, double> needed;
  for (const MaterialLine& line : WorkMaterialLines(work)) {
    if (!line.isService) needed[line.goods] += line.quantity;
  }
  return std::ranges::none_of(needed, [base](const auto& goods) {
    return Exceeds(goods.second, GetStockBalance(goods.first, base));
  });
}

std::set<Key> PlannedWorksShortOfMaterials(Key baseStore) {
  // The server leaves out what is plainly enough; Exceeds judges the rest as the test of one work.
  std::set<Key> lacking;
  for (const Record& row : Db().query(
           "SELECT NEEDED.ISZQDARBI, NEEDED.DAUDZUMS, COALESCE(STOCK.ATLIKUMS, 0) ATLIKUMS "
           "FROM (SELECT O_ZQ_MATERIALI.ISZQDARBI, O_ZQ_MATERIALI.ISPRECE, "
           "SUM(O_ZQ_MATERIALI.DAUDZUMS) DAUDZUMS FROM O_ZQ_MATERIALI "
           "JOIN O_ZQ_DARBUPLANS ON O_ZQ_DARBUPLANS.ISZQDARBS = O_ZQ_MATERIALI.ISZQDARBI "
           "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISN = O_ZQ_MATERIALI.ISZQDARBI "
           "JOIN O_ZQ_PRODUKTS ON O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
           "JOIN N_KLPREC ON N_KLPREC.ISN = O_ZQ_MATERIALI.ISPRECE "
           "WHERE N_KLPREC.PAKALPOJ IS DISTINCT FROM 'T' AND NOT EXISTS "
           "(SELECT 1 FROM O_ZQ_TIME WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_MATERIALI.ISZQDARBI) "
           "GROUP BY O_ZQ_MATERIALI.ISZQDARBI, O_ZQ_MATERIALI.ISPRECE) NEEDED "
           "LEFT JOIN (SELECT O_TEKATLIK.ISPRECE, SUM(O_TEKATLIK.ATLIKUMS) ATLIKUMS "
           "FROM O_TEKATLIK WHERE O_TEKATLIK.ISNODALA = :ISNODALA GROUP BY O_TEKATLIK.ISPRECE) "
           "STOCK ON STOCK.ISPRECE = NEEDED.ISPRECE "
           "WHERE NEEDED.DAUDZUMS > COALESCE(STOCK.ATLIKUMS, 0) - 0.001",
           {{"ISNODALA", baseStore}})) {
    if (Exceeds(row["DAUDZUMS"].toDouble(), row["ATLIKUMS"].toDouble())) {
      lacking.insert(row["ISZQDARBI"].toInt());
    }
  }
  return lacking;
}

bool Exceeds(double quantity, double stock) { return RoundTo(quantity - stock, 6) > 0; }
