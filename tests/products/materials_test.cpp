#include "products/ui/materialu_list.h"
#include "products_fixture.h"

namespace {

class Materials : public ProductsWindow {
 protected:
  /// The materials of the work in the row of the product in the row, both lists by key; a work row
  /// of -1 clicks none.
  void openMaterials(int productRow, int workRow) {
    open();
    clickTitle("grdZQ_O_PRODUKTS", "Isn");
    clickRow("grdZQ_O_PRODUKTS", productRow);
    choose("pgProdukti", "Darbi un materiāli");
    if (workRow >= 0) clickRow("grdZQ_O_DARBI", workRow);
    choose("pgDarbiMateriali", "Materiāli");
  }
};

TEST_F(Materials, APickedMaterialTakesItsNameUnitAndPriceWithoutTax) {
  openMaterials(11, 2);  // Siltināšana of product 112
  EXPECT_EQ(items("grdZQ_O_MATERIALI").size(), 2);
  click("btNewMateriali");
  EXPECT_EQ(focused(), "btMaterials");
  click("btSaveMateriali");
  EXPECT_THAT(messages(), ElementsAre("Nav izvēlēts materiāls !!!"));
  pick("btMaterials", "Akmens");
  EXPECT_EQ(focused(), "DAUDZUMS");
  EXPECT_EQ(text("PRECE"), "Akmens vate 200 mm");
  EXPECT_EQ(text("MERVIENIBA"), "m2");
  EXPECT_EQ(text("CENA"), "10,00");
  EXPECT_EQ(text("DAUDZUMS"), "0");
  click("btSaveMateriali");
  EXPECT_THAT(messages(), ElementsAre("Nav ievadīts daudzums !!!"));
  EXPECT_EQ(focused(), "DAUDZUMS");
  type("DAUDZUMS", "-2");
  click("btSaveMateriali");
  EXPECT_THAT(messages(), IsEmpty());
  snap("material-jauns");

  const QString key = stored("SELECT MAX(ISN) FROM O_ZQ_MATERIALI")[0];
  EXPECT_THAT(stored("SELECT ISZQDARBI, ISPRECE, DAUDZUMS, CENA, IEVDAT FROM O_ZQ_MATERIALI "
                     "WHERE ISN = " +
                     key),
              ElementsAre("1123|304|-2|10|NULL"));
  EXPECT_THAT(changeLog(), ElementsAre("J|O_ZQ_MATERIALI|" + key));
  EXPECT_EQ(items("grdZQ_O_MATERIALI").last(), "Akmens vate 200 mm|m2|-2|10,00");

  click("btEditMateriali");
  type("CENA", "9.5");
  click("btSaveMateriali");
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, PIEZIMES2 FROM O_OPERACIJAS ORDER BY ISN"),
              ElementsAre(Has("J|304|"), "L|304|CENA:10->9,5 | "));

  clickRow("grdZQ_O_MATERIALI", 0);
  clickRow("grdZQ_O_MATERIALI", 2, Qt::ShiftModifier);
  answerYes();
  click("btDeleteMateriali");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst šo ierakstu ?"));
  EXPECT_THAT(items("grdZQ_O_MATERIALI"), IsEmpty());
  EXPECT_EQ(changeLog().size(), 5);
}

TEST_F(Materials, WithoutAWorkNoMaterialIsStored) {
  product("Šķūnis");
  openMaterials(12, -1);
  click("btNewMateriali");
  pick("btMaterials", "Naglas");
  type("DAUDZUMS", "3");
  click("btSaveMateriali");
  EXPECT_THAT(messages(), ElementsAre("Nav ievadīts darbs, kam piesaistīt materiālu !!!"));
  EXPECT_THAT(stored("SELECT COUNT(*) FROM O_ZQ_MATERIALI WHERE ISZQDARBI = 0"), ElementsAre("0"));
}

TEST_F(Materials, TheMaterialsListHasEveryLineOfTheProductByName) {
  const Key shed = product("Šķūnis");
  for (const Key goods : {201, 204}) {
    insert("O_ZQ_MATERIALI", {{"ISZQDARBI", work(shed, goods)}, {"ISPRECE", 306}, {"DAUDZUMS", 2}});
  }
  insert("O_ZQ_MATERIALI", {{"ISZQDARBI", work(shed, 202)}, {"ISPRECE", 301}, {"DAUDZUMS", 5}});
  open();
  clickTitle("grdZQ_O_PRODUKTS", "Isn");
  const auto listOf = [this](int row, bool picture = false) {
    clickRow("grdZQ_O_PRODUKTS", row);
    QStringList lines;
    inNextDialog([&] {
      lines = items("grdMaterialuList");
      if (picture) snap();
    });
    click("btMaterialuSaraksts");
    return lines;
  };
  EXPECT_THAT(listOf(12, true),
              ElementsAre("Brusa C24 45x195|5", "Naglas 3,1x90|2", "Naglas 3,1x90|2"));
  EXPECT_EQ(listOf(0).size(), 8);
  Db().execute(
      "DELETE FROM O_ZQ_MATERIALI WHERE ISZQDARBI IN "
      "(SELECT ISN FROM O_ZQ_DARBI WHERE ISZQPRODUKTS = :ISN)",
      {{"ISN", shed}});
  EXPECT_THAT(listOf(12), IsEmpty());
}

}  // namespace
