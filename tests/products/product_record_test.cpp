#include <QCheckBox>

#include "products_fixture.h"

namespace {

class ProductRecord : public ProductsWindow {
 protected:
  void openByKey() {
    open();
    clickTitle("grdZQ_O_PRODUKTS", "Isn");
  }
  /// The product at this row of the list ordered by key, 101 at row 0.
  void editRow(int row) {
    clickRow("grdZQ_O_PRODUKTS", row);
    click("btEditProdukts");
  }
  void save() {
    click("btSaveProdukts");
    EXPECT_THAT(messages(), IsEmpty());
  }
  bool ticked(const QString& box) { return control<QCheckBox>(box).isChecked(); }
  QStringList planStarts(Key product) {
    return stored("SELECT ISN, PLAN_START FROM O_ZQ_DARBI WHERE ISZQPRODUKTS = :ISN ORDER BY ISN",
                  {{"ISN", product}});
  }
};

TEST_F(ProductRecord, ANewProductIsCheckedAndHandedOverOnAWorkingDay) {
  openByKey();
  click("btNewProdukts");
  EXPECT_EQ(focused(), "ISZQPASUTHD");
  EXPECT_FALSE(isEnabled("btCopyProdukts") || isEnabled("btEditProdukts"));
  const auto tinted = [this](const QString& name) {
    const QPalette& palette = control(name).palette();
    return palette.color(QPalette::Base) == MainFormDati->MandatoryFieldColor ||
           palette.color(QPalette::Window) == MainFormDati->MandatoryFieldColor;
  };
  EXPECT_TRUE(tinted("Produkts") && tinted("ISNODALA"));
  EXPECT_FALSE(tinted("ISZQPASUTHD"));
  const std::vector<std::tuple<std::function<void()>, QString, QString>> refusals{
      {[] {}, "Nav izvēlēts pasūtījums !!!", "ISZQPASUTHD"},
      {[this] { choose("ISZQPASUTHD", "Pirts ar terasi"); }, "Nav izvēlēts produkts !!!",
       "btProdukts"},
      {[this] { pick("btProdukts", "Jumta"); }, "Nav izvēlēta stacija !!!", "ISNODALA"},
      {[this] {
         choose("ISNODALA", "Jumtu līnija");
         click("STATUSS");
       },
       "Nav aizpildīts Nodot ražošanā datums !!!", "dtNodotsRazosana"},
      {[this] { type("dtNodotsRazosana", "21.03.2026"); },
       "Nav iespējams sākt ražošanu brīvdienā !!!", "dtNodotsRazosana"},
      {[this] { type("dtNodotsRazosana", "04.05.2026"); },
       "Nav iespējams sākt ražošanu brīvdienā !!!", "dtNodotsRazosana"},
  };
  for (const auto& [steps, message, control] : refusals) {
    steps();
    click("btSaveProdukts");
    EXPECT_THAT(messages(), ElementsAre(message));
    EXPECT_EQ(focused(), control);
  }
  EXPECT_EQ(text("TIPS"), "Pārsegumi un jumti");
  type("dtNodotsRazosana", "20.03.2026");
  type("dtTermins", "10.04.2026");
  type("GNOS_MAJA", "Pirts");
  snap("jauns");
  save();

  const QString key = stored("SELECT MAX(ISN) FROM O_ZQ_PRODUKTS")[0];
  EXPECT_THAT(stored("SELECT ISZQPASUTHD, ISNODALA, ISPRODUKTS, GNOS_MAJA, STATUSS, NODOTS_RAZ, "
                     "TERMINS, VAR_DARBU, IEVDAT FROM O_ZQ_PRODUKTS WHERE ISN = " +
                     key),
              ElementsAre("104|106|404|Pirts|1|20.03.2026|10.04.2026|NULL|NULL"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, BAZE, ISN_BAZE FROM O_OPERACIJAS"),
              ElementsAre("J|Jumta panelis|O_ZQ_PRODUKTS|" + key));
  EXPECT_EQ(column("grdZQ_O_PRODUKTS", "Isn").last(), key);
  EXPECT_EQ(text("GNOS_MAJA"), "Pirts");
  EXPECT_EQ(text("ShStatuss"), "Nodots ražošanā");

  // One that is not handed over needs no date.
  click("btNewProdukts");
  choose("ISZQPASUTHD", "Pirts ar terasi");
  pick("btProdukts", "Jumta");
  choose("ISNODALA", "Jumtu līnija");
  save();
  EXPECT_EQ(
      stored("SELECT COUNT(*) FROM O_ZQ_PRODUKTS WHERE STATUSS = 0 AND NODOTS_RAZ IS NULL")[0],
      "2");
}

TEST_F(ProductRecord, ReleasingAProductCopiesThePlannedStartsOfItsUnacceptedWorks) {
  insert("O_ZQ_DARBUPLANS", {{"ISZQDARBS", 1121}, {"TIME_START", At("23.03.2026 08:00")}});
  insert("O_ZQ_DARBUPLANS", {{"ISZQDARBS", 1122}, {"TIME_START", At("24.03.2026 08:00")}});
  Db().execute("UPDATE O_ZQ_DARBI SET KONTROLE = 3 WHERE ISN = 1122");
  openByKey();
  editRow(11);
  click("STATUSS");
  type("dtNodotsRazosana", "20.03.2026");
  click("VAR_DARBU");
  save();
  EXPECT_THAT(planStarts(112), ElementsAre("1121|23.03.2026 8:00:00", "1122|NULL", "1123|NULL",
                                           "1124|NULL", "1125|NULL"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, PIEZIMES2 FROM O_OPERACIJAS"),
              ElementsAre("L|Ārsienas paneli|STATUSS:0->1 | NODOTS_RAZ:NULL->20.03.2026 | "
                          "VAR_DARBU:0->1 | "));

  // Already released, it is not released again.
  Db().execute("UPDATE O_ZQ_DARBUPLANS SET TIME_START = '25.03.2026 08:00'");
  editRow(11);
  type("GNOS_MAJA", "Pirts un terase");
  save();
  EXPECT_THAT(planStarts(112), Contains("1121|23.03.2026 8:00:00"));
}

TEST_F(ProductRecord, AReleaseThatFailsLeavesTheProductAsItWasAndTheInputTyped) {
  insert("O_ZQ_DARBUPLANS", {{"ISZQDARBS", 1121}, {"TIME_START", At("23.03.2026 08:00")}});
  openByKey();
  const QStringList before = contentsOf({"O_ZQ_PRODUKTS", "O_ZQ_DARBI", "O_OPERACIJAS"});
  editRow(11);
  click("STATUSS");
  type("dtNodotsRazosana", "20.03.2026");
  click("VAR_DARBU");
  failStatements("SET PLAN_START");
  click("btSaveProdukts");
  EXPECT_THAT(messages(), ElementsAre(kInjectedFailure));
  stopFailing();
  EXPECT_EQ(contentsOf({"O_ZQ_PRODUKTS", "O_ZQ_DARBI", "O_OPERACIJAS"}), before);
  EXPECT_TRUE(isEnabled("btSaveProdukts") && ticked("VAR_DARBU"));
  save();
  EXPECT_THAT(planStarts(112), Contains("1121|23.03.2026 8:00:00"));
}

TEST_F(ProductRecord, TakenOutOfProductionItsWorksAreNoLongerGivenOut) {
  openByKey();
  editRow(9);
  EXPECT_EQ(focused(), "btProdukts");
  ASSERT_TRUE(ticked("STATUSS") && ticked("VAR_DARBU"));
  click("STATUSS");
  EXPECT_FALSE(ticked("VAR_DARBU"));
  click("STATUSS");
  EXPECT_FALSE(ticked("VAR_DARBU"));
  save();
  EXPECT_THAT(stored("SELECT STATUSS, VAR_DARBU FROM O_ZQ_PRODUKTS WHERE ISN = 110"),
              ElementsAre("1|0"));

  // Outside editing the box changes nothing.
  click("btEditProdukts");
  clickRow("grdZQ_O_PRODUKTS", 0);
  EXPECT_FALSE(isEnabled("STATUSS"));
}

TEST_F(ProductRecord, DeletingProductsTakesTheirWorksAndMaterialsButNotTheirTimeRecords) {
  openByKey();
  const auto count = [this](const QString& sql) { return stored(sql)[0].toInt(); };
  const int times = count("SELECT COUNT(*) FROM O_ZQ_TIME");
  ASSERT_GT(count("SELECT COUNT(*) FROM O_ZQ_TIME WHERE ISZQDARBI BETWEEN 1091 AND 1095"), 0);
  clickRow("grdZQ_O_PRODUKTS", 8);
  clickRow("grdZQ_O_PRODUKTS", 9, Qt::ShiftModifier);
  answerNo();
  click("btDeleteProdukts");
  EXPECT_EQ(items("grdZQ_O_PRODUKTS").size(), 12);
  answerYes();
  click("btDeleteProdukts");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst šo ierakstu ?",
                                       "Vai tiešām vēlaties dzēst šo ierakstu ?"));
  EXPECT_THAT(column("grdZQ_O_PRODUKTS", "Isn"), Not(Contains("109")));
  EXPECT_EQ(count("SELECT COUNT(*) FROM O_ZQ_PRODUKTS WHERE ISN IN (109, 110)") +
                count("SELECT COUNT(*) FROM O_ZQ_DARBI WHERE ISZQPRODUKTS IN (109, 110)") +
                count("SELECT COUNT(*) FROM O_ZQ_MATERIALI WHERE ISZQDARBI BETWEEN 1091 AND 1105"),
            0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM O_ZQ_TIME"), times);
  EXPECT_THAT(
      stored("SELECT TAUSTINS, NUMURS, BAZE, ISN_BAZE FROM O_OPERACIJAS ORDER BY ISN"),
      ElementsAre("D|Ārsienas paneli|O_ZQ_PRODUKTS|109", "D|Starpsienas pan|O_ZQ_PRODUKTS|110"));
}

TEST_F(ProductRecord, AProductWhoseDeleteFailsStaysWhole) {
  openByKey();
  clickRow("grdZQ_O_PRODUKTS", 10);
  clickRow("grdZQ_O_PRODUKTS", 11, Qt::ShiftModifier);
  answerYes();
  failStatements("DELETE FROM O_ZQ_DARBI WHERE O_ZQ_DARBI.ISZQPRODUKTS");
  const QStringList before = contentsOf({"O_ZQ_PRODUKTS", "O_ZQ_DARBI", "O_ZQ_MATERIALI"});
  click("btDeleteProdukts");
  EXPECT_THAT(messages(), ElementsAre(QString{"Dzēst nevad !!!\n"} + kInjectedFailure));
  stopFailing();
  EXPECT_EQ(contentsOf({"O_ZQ_PRODUKTS", "O_ZQ_DARBI", "O_ZQ_MATERIALI"}), before);
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(ProductRecord, WithoutAProductThereIsNothingToDeleteCopyOrPrint) {
  Db().execute("DELETE FROM O_ZQ_MATERIALI");
  Db().execute("DELETE FROM O_ZQ_DARBI");
  Db().execute("DELETE FROM O_ZQ_PRODUKTS");
  open();
  click("btDeleteProdukts");
  click("btCopyProdukts");
  click("btQR_Kods");
  click("btPrintSpec");
  click("btEditProdukts");
  EXPECT_THAT(messages(), ElementsAre("Nav datu, ko dzēst !!!", "Nav datu no kā kopēt !!!"));
  EXPECT_TRUE(isEnabled("btNewProdukts"));
}

}  // namespace
