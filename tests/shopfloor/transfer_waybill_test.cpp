#include "shopfloor/transfer_waybill.h"

#include "common/main_form_dati.h"
#include "shopfloor/stores_test.h"

namespace {

class Waybill : public StoresTest {
 protected:
  Waybill() {
    Db().execute("UPDATE N_ISI2 SET PARVREKVIZITIFROM = 7");
    writer = TO_parpavTable{};
    writer.FromStore = base;
    writer.ToStore = station;
    writer.WaybillDate = At("17.03.2026");
    writer.WaybillNo = "12345678901234567890";
    writer.LogNote = "pārvietošana";
    writer.O_PARPAVInsert();
  }

  /// Writes a line of the goods and returns what was stored of it.
  QString line(Key goods, int priceListNo = 1) {
    writer.GoodsIsn = goods;
    writer.PriceListNo = priceListNo;
    writer.Quantity = 3;
    writer.O_PARPRCInsert();
    return stored(
               "SELECT ISPRECE, PARD_CENA, DAUDZUMS, NODOKLIS, ISSERTIF FROM O_PARPRC "
               "WHERE ISN = :ISN",
               {{"ISN", writer.LineIsn}})
        .value(0);
  }

  TO_parpavTable writer;
};

TEST_F(Waybill, WritesItsHeaderAndLinesPricedByTheGoodsWithoutVat) {
  const Key boards = goods({{"PARDCENA1", 12.1}, {"ISSERTIF1", 0}});
  const Key film = goods({{"PARDCENA1", 5}, {"NODOKLIS", 0.5}, {"ISSERTIF1", 4}});
  EXPECT_EQ(line(boards), QString{"%1|10|3|21|1"}.arg(boards));
  writer.CertificateIsn = 9;
  writer.UpdateStock = true;
  EXPECT_EQ(line(film), QString{"%1|5|3|0|9"}.arg(film));

  EXPECT_THAT(
      stored("SELECT ISNODALANO, ISNODALAUZ, NELEGALIZ, FUS_EXPORT, DATUMS, NR_PAVADZ, "
             "REKVIZITIFROM, ISN FROM O_PARPAV"),
      ElementsAre(QString{"%1|%2|F|F|17.03.2026|123456789012345|7|%3"}.arg(base).arg(station).arg(
          writer.HeaderIsn)));
  EXPECT_THAT(stocks(), UnorderedElementsAre(QString{"%1|%2|-3"}.arg(film).arg(base),
                                             QString{"%1|%2|3"}.arg(film).arg(station)));
  EXPECT_THAT(
      stored("SELECT TAUSTINS, BAZE, NUMURS, ISPRECE, PIEZIMES, DATUMS FROM O_OPERACIJAS "
             "ORDER BY ISN"),
      ElementsAre("J|O_PARPAV|123456789012345|0|pārvietošana|17.03.2026",
                  QString{"J|O_PARPRC|123456789012345|%1|pārvietošana|17.03.2026"}.arg(boards),
                  QString{"J|O_PARPRC|123456789012345|%1|pārvietošana|17.03.2026"}.arg(film)));
}

TEST_F(Waybill, TakesItsOwnSalePriceWhereThePriceListHasNone) {
  const Key goodsKey = goods({{"PARDCENA1", 12.1}, {"PARDCENA2", 24.2}});
  writer.SalePrice = 2;
  const auto price = [&](int priceListNo) {
    return line(goodsKey, priceListNo).section('|', 1, 1);
  };
  EXPECT_EQ(price(1), "2") << "a price of its own wins";
  writer.SalePrice = 0;
  EXPECT_EQ(price(2), "20");
  writer.SalePriceGiven = true;
  EXPECT_EQ(price(2), "0");
  writer.SalePriceGiven = false;
  writer.SalePrice = 0;
  EXPECT_EQ(price(20), "0") << "beyond the levels";
  MainFormDati->ForbiddenPriceList = "|2|";
  EXPECT_EQ(price(2), "0") << "a forbidden level is no negative price";
}

TEST_F(Waybill, FindsOrCreatesTheGoodsOfAnArticle) {
  const Key known = goods({{"ARTIKULS3", "K-77"}, {"NODOKLIS", 12}});
  writer.GoodsIsn = 0;
  writer.Article = "K-77";
  EXPECT_EQ(line(0).section('|', 0, 0).toInt(), known);

  writer.Article = "N-1";
  writer.GoodsName = "Jauna prece";
  writer.GoodsUnit = "m";
  writer.NewGoodsVat = 5;
  const Key created = line(0).section('|', 0, 0).toInt();
  EXPECT_THAT(stored("SELECT ARTIKULS, GNOS, MERVIENIBA, NODOKLIS FROM N_KLPREC WHERE ISN = :ISN",
                     {{"ISN", created}}),
              ElementsAre("N-1|Jauna prece|m|5"));

  logInAs("ANNA", "!L_TTTT");
  writer.Article = "N-2";
  EXPECT_EQ(line(0).section('|', 0, 0), "1") << "the reserved goods, for a user who may not add";
}

TEST_F(Waybill, TriesAFailedInsertAgainAndWritesNoLineWithoutAHeader) {
  const Key goodsKey = goods();
  Connection::observer = [failed = false](const QString& sql) mutable {
    if (!failed && sql.contains("INSERT INTO O_PARPRC")) {
      failed = true;
      throw DatabaseError{kInjectedFailure};
    }
  };
  line(goodsKey);
  EXPECT_THAT(stored("SELECT COUNT(*) FROM O_PARPRC"), ElementsAre("1"));

  TO_parpavTable headless;
  headless.GoodsIsn = goodsKey;
  EXPECT_EQ(FailureOf([&] { headless.O_PARPRCInsert(); }),
            "Nav izveidota pārvietošanas pavadzīmes galva !!!");
}

}  // namespace
