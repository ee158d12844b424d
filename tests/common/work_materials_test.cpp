#include "common/work_materials.h"

#include "common/main_form_dati.h"
#include "support/shop_test.h"

namespace {

class WorkMaterials : public ShopTest {
 protected:
  Key goods(const char* service = "F") {
    return insert("N_KLPREC", {{"ISPRGRUPA", 1}, {"PAKALPOJ", service}});
  }
  void material(Key goods, double quantity) {
    insert("O_ZQ_MATERIALI", {{"ISZQDARBI", work}, {"ISPRECE", goods}, {"DAUDZUMS", quantity}});
  }
  void stock(Key goods, Key store, double quantity, const char* kind = "F") {
    insert("O_TEKATLIK",
           {{"ISPRECE", goods}, {"ISNODALA", store}, {"NELEGALIZ", kind}, {"ATLIKUMS", quantity}});
  }

  const Key base = insert("N_DEPART", {{"GNOS", "Noliktava"}, {"BAZE_FLAG", "T"}});
  const Key station = insert("N_DEPART", {{"GNOS", "Sienu līnija"}});
  const Key project = insert("O_ZQ_PASUT_HD", {{"ISKLIENT", 1}, {"ISSTADIJA", 1}});
  const Key product = insert("O_ZQ_PRODUKTS", {{"ISZQPASUTHD", project}, {"ISNODALA", station}});
  const Key work = insert("O_ZQ_DARBI", {{"ISZQPRODUKTS", product}});
  const Key boards = goods();
  const Key nails = goods();
};

TEST_F(WorkMaterials, PassWhenTheBaseStoreHoldsEachGoodsWithItsLinesAddedUp) {
  EXPECT_TRUE(CheckWorkMaterials(work)) << "a work without materials";
  stock(boards, base, 9);
  stock(boards, base, 1, "T");
  stock(boards, station, 50);
  stock(nails, base, 0.3);
  material(boards, 6);
  material(nails, 0.1);
  material(nails, 0.2);
  material(goods("T"), 1);
  EXPECT_TRUE(CheckWorkMaterials(work)) << "every kind of stock counts; services need none";

  material(boards, 4.5);
  EXPECT_FALSE(CheckWorkMaterials(work)) << "two lines that fit one by one, but not together";
}

TEST_F(WorkMaterials, ArePassedForAStartedWorkAndRefusedWithoutABaseStore) {
  material(boards, 1);
  EXPECT_FALSE(CheckWorkMaterials(work));
  Db().update("N_DEPART", base, {{"BAZE_FLAG", "F"}});
  stock(boards, base, 1);
  EXPECT_FALSE(CheckWorkMaterials(work));

  insert("O_ZQ_TIME", {{"ISAGENTS", 1}, {"ISZQDARBI", work}});
  EXPECT_TRUE(CheckWorkMaterials(work));
  EXPECT_EQ(FindStore(StoreFlag::MainDepartment), 0);
}

TEST_F(WorkMaterials, AllPlannedWorksAreTestedAtOnceAsEachAlone) {
  stock(boards, base, 9);
  stock(boards, base, 1, "T");
  stock(nails, station, 50);
  const Key service = goods("T");
  // Each work has a plan row; the test of all must agree with the test of each.
  const auto plannedWork = [&](const std::vector<std::pair<Key, double>>& lines) {
    const Key planned = insert("O_ZQ_DARBI", {{"ISZQPRODUKTS", product}});
    insert("O_ZQ_DARBUPLANS", {{"ISZQDARBS", planned}});
    for (const auto& [of, quantity] : lines) {
      insert("O_ZQ_MATERIALI", {{"ISZQDARBI", planned}, {"ISPRECE", of}, {"DAUDZUMS", quantity}});
    }
    return planned;
  };
  const Key enough = plannedWork({{boards, 6}, {boards, 4}, {service, 3}});
  const Key tooMany = plannedWork({{boards, 6}, {boards, 4.5}});
  const Key elsewhere = plannedWork({{nails, 0.1}});
  const Key started = plannedWork({{nails, 1}});
  insert("O_ZQ_TIME", {{"ISAGENTS", 1}, {"ISZQDARBI", started}});
  const Key none = plannedWork({});
  material(nails, 1);  // no plan row, so not asked about

  EXPECT_THAT(PlannedWorksShortOfMaterials(base), ElementsAre(tooMany, elsewhere));
  for (const Key each : {enough, tooMany, elsewhere, started, none}) {
    EXPECT_EQ(CheckWorkMaterials(each), !PlannedWorksShortOfMaterials(base).contains(each));
  }
}

}  // namespace
