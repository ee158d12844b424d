#include "products_fixture.h"

namespace {

class ProductCopy : public ProductsWindow {
 protected:
  /// Copies the product in the row of the list ordered by key; returns the copy's key.
  QString copyRow(int row) {
    clickTitle("grdZQ_O_PRODUKTS", "Isn");
    clickRow("grdZQ_O_PRODUKTS", row);
    click("btCopyProdukts");
    EXPECT_THAT(messages(), IsEmpty());
    return stored("SELECT MAX(ISN) FROM O_ZQ_PRODUKTS")[0];
  }
  QStringList product(const QString& key) {
    return stored(
        "SELECT ISZQPASUTHD, ISNODALA, ISPRODUKTS, ADRESE, STATUSS, NODOTS_RAZ, TERMINS, "
        "VAR_DARBU, PIEZIMES, FAILI, IEVDAT, IEVLAIKS, IEVKODS FROM O_ZQ_PRODUKTS WHERE ISN = " +
        key);
  }
  QStringList works(const QString& product) {
    return stored(
        "SELECT ISPRECE, ISPARENT, DARBINIEKU_SK, STUNDU_SK, NETO_SUMMA, IIN_SUMMA, VSOI_SUMMA, "
        "KOMANDA_INDIVID, DALEJA_KOMANDA, MERIERICE, ISDARBINIEKS, STARPLAIKS, STARPLAIKS_FLAG, "
        "NEPIESKIRT_DARBU FROM O_ZQ_DARBI WHERE ISZQPRODUKTS = " +
        product + " ORDER BY ISN");
  }
  QStringList materials(const QString& product) {
    return stored(
        "SELECT D.ISPRECE, M.ISPRECE, M.DAUDZUMS, M.CENA FROM O_ZQ_MATERIALI M "
        "JOIN O_ZQ_DARBI D ON D.ISN = M.ISZQDARBI WHERE D.ISZQPRODUKTS = " +
        product + " ORDER BY D.ISN, M.ISN");
  }
  /// Each work's predecessors as the positions of the product's works, in key order, from 1.
  QStringList predecessors(const QString& product) {
    const QStringList keys =
        stored("SELECT ISN FROM O_ZQ_DARBI WHERE ISZQPRODUKTS = " + product + " ORDER BY ISN");
    QStringList lists;
    for (const QString& list : stored("SELECT ISPARENT_LIST FROM O_ZQ_DARBI WHERE ISZQPRODUKTS = " +
                                      product + " ORDER BY ISN")) {
      QString positions = list;
      for (int at = 0; at < keys.size(); ++at) {
        positions.replace('|' + keys[at] + '|', '|' + QString::number(at + 1) + '|');
      }
      lists << positions;
    }
    return lists;
  }
};

TEST_F(ProductCopy, ACopyTakesTheWorksWithTheirOrderAndMaterialsButStartsAfresh) {
  Db().execute(
      "UPDATE O_ZQ_PRODUKTS SET PIEZIMES = 'Sarkans jumts', FAILI = :F, "
      "IEVDAT = '02.03.2026' WHERE ISN = 108",
      {{"F", "Rasējumi|/projekti/108.pdf\n"}});
  Db().execute("UPDATE O_ZQ_DARBI SET FOTO = '|/bildes/1.jpg|' WHERE ISZQPRODUKTS = 108");
  open();
  const QString copy = copyRow(7);
  EXPECT_EQ(text("GNOS_MAJA"), "Ģimenes māja \"Liepas\"-KOPIJA");
  EXPECT_EQ(column("grdZQ_O_PRODUKTS", "Isn").last(), copy);
  EXPECT_EQ(product(copy), product("108"));
  QStringList source = works("108");
  source[0].replace("201|0|", "201|NULL|");  // a work that follows none has no order number
  EXPECT_EQ(works(copy), source);
  EXPECT_EQ(materials(copy), materials("108"));
  EXPECT_THAT(predecessors(copy), ElementsAre("NULL", "|1|", "|2|", "|3|", "|4|"));
  EXPECT_THAT(stored("SELECT COUNT(*) FROM O_ZQ_DARBI WHERE ISZQPRODUKTS = " + copy +
                     " AND COALESCE(KONTROLE, KONTROLE_LAIKS, KONTROLE_PAPILDLAIKS, "
                     "ISKONTROLETAJS, KONTROLE_3_LAIKS, PLAN_START) IS NULL AND FOTO IS NULL "
                     "UNION ALL SELECT COUNT(*) FROM O_ZQ_TIME T JOIN O_ZQ_DARBI D "
                     "ON D.ISN = T.ISZQDARBI WHERE D.ISZQPRODUKTS = " +
                     copy),
              ElementsAre("5", "0"));

  const QStringList log =
      stored("SELECT TAUSTINS, NUMURS, BAZE, PIEZIMES, DATUMS FROM O_OPERACIJAS ORDER BY ISN");
  ASSERT_EQ(log.size(), 1 + 5 + materials("108").size());
  EXPECT_EQ(log[0], "J|Jumta panelis|O_ZQ_PRODUKTS|Kopē no ISN=108|18.03.2026");
  EXPECT_EQ(log[1], "J|201|O_ZQ_DARBI|Kopē no ISN=1081|18.03.2026");
  EXPECT_THAT(log[2], Has("J|301|O_ZQ_MATERIALI|Kopē no ISN="));

  // Copying the copy adds the mark once more.
  click("btCopyProdukts");
  EXPECT_EQ(text("GNOS_MAJA"), "Ģimenes māja \"Liepas\"-KOPIJA-KOPIJA");
}

TEST_F(ProductCopy, AHouseNameThatFillsTheColumnIsCutForTheMark) {
  const QString name = QString(240, u'Ā') + "Liepas 1";  // 248 of the 250 characters
  Db().execute("UPDATE O_ZQ_PRODUKTS SET GNOS_MAJA = :N WHERE ISN = 108", {{"N", name}});
  open();
  const QString copy = copyRow(7);
  EXPECT_EQ(stored("SELECT GNOS_MAJA FROM O_ZQ_PRODUKTS WHERE ISN = " + copy),
            QStringList{name.left(243) + "-KOPIJA"});
  click("btCopyProdukts");
  EXPECT_EQ(text("GNOS_MAJA"), name.left(243) + "-KOPIJA");
}

TEST_F(ProductCopy, EachWorkFollowsTheCopiesOfItsOwnPredecessors) {
  const Key shed = ProductsWindow::product("");
  const Key a = work(shed, 201);
  const Key b = work(shed, 201, "|" + QString::number(a) + "|");
  const Key c = work(shed, 202, "|" + QString::number(b) + "||" + QString::number(a) + "|");
  work(shed, 203, "|1011||99999|");  // works of another product, and of none
  const Key e = work(shed, 204);
  const Key f = work(shed, 205);
  Db().execute("UPDATE O_ZQ_DARBI SET ISPARENT = 0 WHERE ISN IN (:A, :E)", {{"A", a}, {"E", e}});
  Db().execute("UPDATE O_ZQ_DARBI SET ISPARENT = 7 WHERE ISN = :F", {{"F", f}});
  Db().execute("UPDATE O_ZQ_DARBI SET ISPARENT = ISN WHERE ISPARENT IS NULL AND ISZQPRODUKTS = :P",
               {{"P", shed}});
  open();
  const QString copy = copyRow(12);
  EXPECT_EQ(text("GNOS_MAJA"), "-KOPIJA");
  // In the copy the works come in the source's order: A, E, F, B, C and then D.
  EXPECT_THAT(predecessors(copy), ElementsAre("NULL", "NULL", "NULL", "|1|", "|4||1|", "NULL"));
  EXPECT_THAT(stored("SELECT ISPRECE, ISPARENT FROM O_ZQ_DARBI WHERE ISZQPRODUKTS = " + copy +
                     " ORDER BY ISN"),
              ElementsAre("201|NULL", "204|NULL", "205|7", "201|" + QString::number(b),
                          "202|" + QString::number(c), Has("203|")));
}

TEST_F(ProductCopy, ACopyThatFailsLeavesNothingBehind) {
  const QStringList tables{"O_ZQ_PRODUKTS", "O_ZQ_DARBI", "O_ZQ_MATERIALI", "O_OPERACIJAS"};
  open();
  const QStringList before = contentsOf(tables);
  failStatements("INSERT INTO O_ZQ_MATERIALI");
  click("btCopyProdukts");
  EXPECT_THAT(messages(), ElementsAre(kInjectedFailure));
  stopFailing();
  EXPECT_EQ(contentsOf(tables), before);
}

}  // namespace
