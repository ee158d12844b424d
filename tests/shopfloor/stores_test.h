#pragma once

#include "support/shop_test.h"

/// A small shop of three stores, with one work of a product at a station.
class StoresTest : public ShopTest {
 protected:
  Key goods(const Params& columns = {}) {
    return insert("N_KLPREC", columns, {{"ISPRGRUPA", 1}, {"NODOKLIS", 21}, {"PAKALPOJ", "F"}});
  }
  void material(Key goods, double quantity) {
    insert("O_ZQ_MATERIALI", {{"ISZQDARBI", work}, {"ISPRECE", goods}, {"DAUDZUMS", quantity}});
  }
  void stock(Key goods, Key store, double quantity) {
    insert("O_TEKATLIK",
           {{"ISPRECE", goods}, {"ISNODALA", store}, {"NELEGALIZ", "F"}, {"ATLIKUMS", quantity}});
  }
  /// The stock of each of the goods in each store, as "goods|store|quantity".
  QStringList stocks() {
    return stored(
        "SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY ISPRECE, ISNODALA");
  }
  QStringList waybills() {
    return stored(
        "SELECT H.ISNODALANO, H.ISNODALAUZ, H.NR_PAVADZ, L.ISPRECE, L.DAUDZUMS FROM O_PARPAV H "
        "LEFT JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN ORDER BY H.ISN, L.ISN");
  }

  const Key base = insert("N_DEPART", {{"GNOS", "Noliktava"}, {"BAZE_FLAG", "T"}});
  const Key main = insert("N_DEPART", {{"GNOS", "Gatavā produkcija"}, {"GALV_NODALA", "T"}});
  const Key station = insert("N_DEPART", {{"GNOS", "Sienu līnija"}});
  const Key project = insert("O_ZQ_PASUT_HD", {{"ISKLIENT", 1}, {"ISSTADIJA", 1}});
  const Key product = insert("O_ZQ_PRODUKTS", {{"ISZQPASUTHD", project}, {"ISNODALA", station}});
  const Key work = insert("O_ZQ_DARBI", {{"ISZQPRODUKTS", product}});
};
