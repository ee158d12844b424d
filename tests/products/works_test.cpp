#include "products_fixture.h"

namespace {

class Works : public ProductsWindow {
 protected:
  /// Works on the product of the row, the list of products being ordered by key.
  void openProduct(int row) {
    open();
    clickTitle("grdZQ_O_PRODUKTS", "Isn");
    clickRow("grdZQ_O_PRODUKTS", row);
    choose("pgProdukti", "Darbi un materiāli");
  }
  void save() {
    click("btSaveDarbi");
    EXPECT_THAT(messages(), IsEmpty());
  }
  QStringList orders(Key product) {
    return stored("SELECT ISN, ISPARENT FROM O_ZQ_DARBI WHERE ISZQPRODUKTS = :ISN ORDER BY ISN",
                  {{"ISN", product}});
  }
};

TEST_F(Works, ANewWorkStartsWithItsDefaultsAndIsCheckedAndOrdered) {
  openProduct(11);
  click("btNewDarbi");
  EXPECT_EQ(focused(), "btDarbs");
  EXPECT_EQ(text("dtStarplaiks"), "0:15:00");
  click("btSaveDarbi");
  EXPECT_THAT(messages(), ElementsAre("Nav izvēlēts darbs !!!"));
  EXPECT_EQ(focused(), "btDarbs");

  pick("btDarbs", "Iepakošana");
  type("DARBINIEKU_SK", "3");
  type("STUNDU_SK", "2.5");
  EXPECT_EQ(text("Cilvekstundas"), "7,5");
  type("NETO_SUMMA", "52,5");
  choose("ISDARBINIEKS", "Uldis Žagars");
  choose("KOMANDA_INDIVID", "Individuāli");
  save();
  snap("darbs-jauns");

  const QString key = stored("SELECT MAX(ISN) FROM O_ZQ_DARBI")[0];
  EXPECT_THAT(stored("SELECT ISZQPRODUKTS, ISPRECE, DARBINIEKU_SK, STUNDU_SK, NETO_SUMMA, "
                     "ISDARBINIEKS, KOMANDA_INDIVID, DALEJA_KOMANDA, STARPLAIKS, STARPLAIKS_FLAG, "
                     "KONTROLE, NEPIESKIRT_DARBU, ISPARENT_LIST, IEVDAT FROM O_ZQ_DARBI "
                     "WHERE ISN = " +
                     key),
              ElementsAre("112|205|3|2,5|52,5|151|1|0|30.12.1899 0:15:00|0|NULL|NULL|NULL|NULL"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, BAZE, ISN_BAZE FROM O_OPERACIJAS"),
              ElementsAre("J|205|O_ZQ_DARBI|" + key));
  EXPECT_EQ(column("grdZQ_O_DARBI", "Isn"),
            QStringList({"1121", "1122", "1123", "1124", "1125", key}));
  EXPECT_EQ(text("DARBS"), "Iepakošana");
  // The save put every work of the product in order.
  EXPECT_EQ(column("grdZQ_O_DARBI", "Secība"),
            QStringList({"0", "1121", "2243", "3366", "4490", "0"}));
}

TEST_F(Works, ANegativeCountOrLengthIsRefusedAndNothingIsWritten) {
  openProduct(11);
  const QStringList before = stored("SELECT ISN, DARBINIEKU_SK, STUNDU_SK FROM O_ZQ_DARBI");
  const std::vector<std::tuple<QString, QString, QString>> cases{
      {"DARBINIEKU_SK", "-1", "Darbinieku skaits nevar būt negatīvs !!!"},
      {"STUNDU_SK", "-0,5", "Stundu skaits nevar būt negatīvs !!!"},
      {"STUNDU_SK", "1|2", "Ievadīta nekorekta vērtība \"1|2\" !!!"},
      {"STUNDU_SK", "Дом", "Ievadīta nekorekta vērtība \"Дом\" !!!"},
  };
  for (const auto& [field, typed, refusal] : cases) {
    SCOPED_TRACE(typed.toStdString());
    clickRow("grdZQ_O_DARBI", 0);
    click("btEditDarbi");
    type(field, typed);
    click("btSaveDarbi");
    EXPECT_THAT(messages(), ElementsAre(refusal));
    EXPECT_EQ(focused(), field);
    EXPECT_EQ(text(field), typed);
    clickRow("grdZQ_O_DARBI", 1);  // drops the input
  }
  EXPECT_EQ(stored("SELECT ISN, DARBINIEKU_SK, STUNDU_SK FROM O_ZQ_DARBI"), before);
}

TEST_F(Works, AChangeIsLoggedAndTheControlStateSetByHandChangesThatColumnAlone) {
  openProduct(9);  // product 110, handed over today
  clickRow("grdZQ_O_DARBI", 0);
  click("btEditDarbi");
  choose("KONTROLE", "Pieņemts");
  type("dtStarplaiks", "1:30:00");
  choose("STARPLAIKS_FLAG", "Neatļaut piešķirt darbu ātrāk");
  save();
  EXPECT_THAT(stored("SELECT KONTROLE, KONTROLE_3_LAIKS, ISKONTROLETAJS, STARPLAIKS, "
                     "STARPLAIKS_FLAG FROM O_ZQ_DARBI WHERE ISN = 1101"),
              ElementsAre("3|NULL|NULL|30.12.1899 1:30:00|1"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, PIEZIMES2 FROM O_OPERACIJAS"),
              ElementsAre("L|201|KONTROLE:NULL->3 | STARPLAIKS:30.12.1899 0:15:00->30.12.1899 "
                          "1:30:00 | STARPLAIKS_FLAG:0->1 | "));
  EXPECT_EQ(column("grdZQ_O_DARBI", "Statuss").first(), "Pabeigts");

  clickRow("grdZQ_O_DARBI", 1);
  click("btEditDarbi");
  click("NEPIESKIRT_DARBU");
  save();
  EXPECT_THAT(colours("grdZQ_O_DARBI"), ElementsAre("#008000", "#ff0000", "", "", ""));
}

TEST_F(Works, WorksAreColouredByHowFarTheyHaveCome) {
  Db().execute("UPDATE O_ZQ_DARBI SET NEPIESKIRT_DARBU = 1 WHERE ISN = 1091");
  openProduct(8);  // product 109: accepted, clocked yesterday, the rest still to come
  EXPECT_EQ(column("grdZQ_O_DARBI", "Statuss"),
            QStringList({"Pabeigts", "Uzsākts", "Nav uzsākts", "Nav uzsākts", "Nav uzsākts"}));
  EXPECT_THAT(colours("grdZQ_O_DARBI"), ElementsAre("#ff0000", "#ff00ff", "", "", ""));
}

TEST_F(Works, TheOrderIsRecomputedInOnePassInTheDatabasesOrder) {
  const Key shed = product("Šķūnis");
  // Put in so that the last work comes first: its number is then behind by one pass.
  const Key c = work(shed, 203);
  const Key a = work(shed, 201);
  const Key b = work(shed, 202, "|" + QString::number(a) + "|");
  Db().execute("UPDATE O_ZQ_DARBI SET ISPARENT_LIST = :LIST WHERE ISN = :ISN",
               {{"LIST", "|" + QString::number(a) + "||" + QString::number(b) + "|"}, {"ISN", c}});
  openProduct(12);
  click("btAtjaunotSecibu");
  EXPECT_THAT(orders(shed), ElementsAre(QString("%1|%2").arg(c).arg(b), QString("%1|0").arg(a),
                                        QString("%1|%2").arg(b).arg(a)));
  click("btAtjaunotSecibu");
  EXPECT_THAT(orders(shed), Contains(QString("%1|%2").arg(c).arg(a + b)));
  EXPECT_EQ(column("grdZQ_O_DARBI", "Secība"),
            QStringList({QString::number(a + b), "0", QString::number(a)}));
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(Works, DeletingWorksLeavesTheirMaterialsTimeRecordsAndTheOtherWorksOrder) {
  openProduct(8);
  const auto count = [this](const QString& sql) { return stored(sql)[0].toInt(); };
  const int materials = count("SELECT COUNT(*) FROM O_ZQ_MATERIALI");
  const int times = count("SELECT COUNT(*) FROM O_ZQ_TIME");
  clickRow("grdZQ_O_DARBI", 1);
  clickRow("grdZQ_O_DARBI", 2, Qt::ControlModifier);
  answerYes();
  click("btDeleteDarbi");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst šo ierakstu ?"));
  EXPECT_EQ(column("grdZQ_O_DARBI", "Isn"), QStringList({"1091", "1094", "1095"}));
  EXPECT_EQ(column("grdZQ_O_DARBI", "Secība"), QStringList({"0", "3276", "4370"}));
  EXPECT_EQ(count("SELECT COUNT(*) FROM O_ZQ_MATERIALI"), materials);
  EXPECT_EQ(count("SELECT COUNT(*) FROM O_ZQ_TIME"), times);
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, BAZE, ISN_BAZE FROM O_OPERACIJAS ORDER BY ISN"),
              ElementsAre("D|202|O_ZQ_DARBI|1092", "D|203|O_ZQ_DARBI|1093"));
}

TEST_F(Works, EveryTitleSortsTheWorksAndTheirMaterials) {
  openProduct(6);  // product 107: three works accepted, one under control, one not begun
  clickTitle("grdZQ_O_DARBI", "Statuss");
  EXPECT_EQ(column("grdZQ_O_DARBI", "Isn").mid(0, 2), QStringList({"1075", "1074"}));
  clickTitle("grdZQ_O_DARBI", "Darbs");
  EXPECT_EQ(
      column("grdZQ_O_DARBI", "Darbs"),
      QStringList({"Apšūšana", "Detaļu zāģēšana", "Iepakošana", "Karkasa montāža", "Siltināšana"}));
  clickTitle("grdZQ_O_DARBI", "Secība");
  EXPECT_EQ(column("grdZQ_O_DARBI", "Isn"), QStringList({"1071", "1072", "1073", "1074", "1075"}));
  for (const auto* title : {"Darbu grupa", "Darbin.Sk", "Stundu.Sk", "Neto", "Isn"}) {
    clickTitle("grdZQ_O_DARBI", title);
    EXPECT_EQ(items("grdZQ_O_DARBI").size(), 5) << title;
  }
  clickRow("grdZQ_O_DARBI", 1);
  choose("pgDarbiMateriali", "Materiāli");
  for (const auto* title : {"Materiāls", "Mērvien.", "Daudzums", "Cena"}) {
    clickTitle("grdZQ_O_MATERIALI", title);
    EXPECT_EQ(items("grdZQ_O_MATERIALI").size(), 2) << title;
  }
  EXPECT_EQ(column("grdZQ_O_MATERIALI", "Cena"), QStringList({"3,00", "7,00"}));
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Works, LeavingTheWorkOrTurningThePageDropsItsInput) {
  openProduct(9);
  click("btEditDarbi");
  type("MERIERICE", "Lineāls");
  clickRow("grdZQ_O_DARBI", 0);
  EXPECT_TRUE(isEnabled("btEditDarbi"));
  click("btNewDarbi");
  pick("btDarbs", "Apšūšana");
  choose("pgDarbiMateriali", "Materiāli");
  choose("pgDarbiMateriali", "Darbi");
  EXPECT_EQ(text("MERIERICE"), "Mērlente");
  EXPECT_THAT(changeLog(), IsEmpty());

  // A pick outside editing changes nothing.
  click("btDarbs");
  EXPECT_EQ(text("DARBS"), "Detaļu zāģēšana");
}

}  // namespace
