#pragma once

#include "common/reserved_rows.h"
#include "support/shop_test.h"

/// An empty shop with one product, to which a test adds works.
class WorksTest : public ShopTest {
 protected:
  WorksTest() {
    PievienoNav(Db(), "N_ZQ_STADIJA");
    product = addProduct();
  }

  static Key addProduct() {
    const Key project = insert("O_ZQ_PASUT_HD", {{"ISKLIENT", 1}, {"ISSTADIJA", 1}});
    return insert("O_ZQ_PRODUKTS", {{"ISZQPASUTHD", project}, {"ISNODALA", 1}});
  }

  Key addWork(const Params& columns = {}) {
    return insert("O_ZQ_DARBI", columns, {{"ISZQPRODUKTS", product}});
  }

  Key product = 0;
};
