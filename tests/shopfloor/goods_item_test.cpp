#include "shopfloor/goods_item.h"

#include <tuple>

#include "common/main_form_dati.h"
#include "shopfloor/stores_test.h"

namespace {

class GoodsItem : public StoresTest {
 protected:
  GoodsItem() { Db().execute("UPDATE N_ISI SET ISICENA2NOS = 'Vairumcena'"); }

  void promotion(int level, double price, const QString& from, const QString& to,
                 Key department = 0) {
    const Key document = insert("O_PARCPV", {{"PZ_VEIDS", 1},
                                             {"ISNODALA", department},
                                             {"AKCIJA_NO", At(from)},
                                             {"AKCIJA_LIDZ", At(to)}});
    insert("O_PARCPR", {{"ISPARCPV", document},
                        {"ISPRECE", item},
                        {"KADA_CENA", level},
                        {"CENA_NO", 99},
                        {"CENA_UZ", price}});
  }
  void specialPrice(Key department, int number, double price) {
    insert("O_SPECCENAS", {{"ISPRECE", item},
                           {"ISKLIENT", department},
                           {"KLIENTNODALAFLAG", 2},
                           {"CENAS_NR", number},
                           {"CENA_1", price},
                           {"DAT_NO", At("01.03.2026")},
                           {"DAT_LIDZ", At("31.03.2026")}});
  }
  /// The first lines of the price list at the test's day.
  QStringList prices(int count = 3, const std::function<void(TN_klprecInfo&)>& set = {}) {
    TN_klprecInfo record{item};
    record.PriceDate = At("18.03.2026");
    if (set) set(record);
    index = record.FillPriceList();
    QStringList texts;
    for (const PriceLine& line : record.PriceList) texts << line.text;
    return texts.mid(0, count);
  }

  const Key item = goods({{"PARDCENA1", 10},
                          {"PARDCENA2", 20},
                          {"PARDCENA3", 30.123456789},
                          {"NEWCENA1", 11},
                          {"NEWCENA2", 21}});
  int index = -1;
};

TEST_F(GoodsItem, PricesEachLevelByPromotionNewPriceOrCurrentPrice) {
  EXPECT_THAT(prices(), ElementsAre("10", "20", "30,1234568"));
  Db().update("N_KLPREC", item, {{"NEWCENDAT", At("18.03.2026")}});
  EXPECT_THAT(prices(), ElementsAre("11", "21", "0")) << "the new prices hold from their day";
  Db().update("N_KLPREC", item, {{"NEWCENDAT", At("19.03.2026")}});

  promotion(2, 15, "01.03.2026", "20.03.2026");
  promotion(2, 16, "10.03.2026", "25.03.2026");
  promotion(3, 25, "01.03.2026", "25.03.2026");
  promotion(3, 26, "01.02.2026", "17.03.2026");
  EXPECT_THAT(prices(), ElementsAre("10", "16", "25")) << "the promotion that ends last";
  EXPECT_THAT(prices(3, [](TN_klprecInfo& r) { r.ShowPriceLabels = r.NetPrices = true; }),
              ElementsAre("8,2644628", "13,2231405 <AKCIJA !>", "20,661157 <AKCIJA !>"));

  promotion(0, 1, "01.03.2026", "31.03.2026");
  EXPECT_THAT(prices(), ElementsAre("10", "20", "30,1234568"))
      << "a promotion of no level, ending last, stops the others";
}

TEST_F(GoodsItem, MarksForbiddenLevelsAndFindsTheLevelOfAPrice) {
  MainFormDati->ForbiddenPriceList = "|13||2|";
  EXPECT_THAT(prices(16, [](TN_klprecInfo& r) { r.CurrentPrice = 20; }),
              ElementsAre("10", "-1", "30,1234568", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                          "-1", "0", "0", "0"));
  EXPECT_EQ(index, 10) << "a forbidden level is never matched";
  prices(3, [](TN_klprecInfo& r) { r.CurrentPrice = 30.12345679; });
  EXPECT_EQ(index, 2);
  prices(3, [](TN_klprecInfo& r) { r.CurrentPrice = -5; });
  EXPECT_EQ(index, 0) << "none";
  EXPECT_THAT(prices(17, [](TN_klprecInfo& r) { r.CurrentPrice = 12.5; }).value(16), "12,5000000");
  EXPECT_EQ(index, 10);
}

TEST_F(GoodsItem, PricesByDepartmentWhenTheShopSaysSo) {
  MainFormDati->PardCenaSar = true;
  const auto set = [this](int ownerKind) {
    return [this, ownerKind](TN_klprecInfo& r) {
      r.PriceDepartment = station;
      r.FallbackDepartment = main;
      r.PriceOwnerKind = ownerKind;
      r.ShowPriceLabels = true;
    };
  };
  EXPECT_THAT(prices(), IsEmpty());
  specialPrice(main, 2, 19);
  specialPrice(main, 1, 9);
  EXPECT_THAT(prices(3, set(1)), IsEmpty());
  EXPECT_THAT(prices(3, set(2)), ElementsAre("9", "19 <--- Vairumcena>"));
  specialPrice(station, 5, 4);
  EXPECT_THAT(prices(3, set(2)), ElementsAre("4"));

  promotion(0, 3, "01.03.2026", "31.03.2026", station);
  EXPECT_THAT(prices(3, set(2)), ElementsAre("4"));
  promotion(1, 7, "01.03.2026", "31.03.2026", main);
  EXPECT_THAT(prices(3, set(2)), ElementsAre("4")) << "another department's";
  promotion(1, 7, "01.03.2026", "31.03.2026", station);
  EXPECT_THAT(prices(3, set(2)), ElementsAre("7 <AKCIJA !>"));
}

TEST_F(GoodsItem, IsFoundByAnyArticleButNotByALongerOne) {
  Db().update("N_KLPREC", item,
              {{"ARTIKULS", QString(25, 'A')},
               {"ARTIKULS4", "B-4"},
               {"ARTIKULI_N", "|X-1||X-2|"},
               {"NODOKLIS", 120},
               {"PAKALPOJ", "T"},
               {"PIECEN1", 1.25},
               {"NEWIEPCENA", 3.5},
               {"NERIEPCENUUSER", "ANNA"},
               {"PVN_REVERSS", 2.7}});
  const Key other =
      goods({{"GNOS", "Skrūves"}, {"ARTIKULS7", "C-7"}, {"NODOKLIS", 100}, {"PVN_REVERSS", -2.7}});
  const auto found = [](const TN_klprecInfo& record) { return record.GoodsIsn; };
  EXPECT_EQ(found(TN_klprecInfo{QString(25, 'A'), FindBy::Article}), item);
  EXPECT_EQ(found(TN_klprecInfo{QString(26, 'A'), FindBy::Article}), 0);
  EXPECT_EQ(found(TN_klprecInfo{"x-2", FindBy::Article}), item);
  EXPECT_EQ(found(TN_klprecInfo{"Skrūves", FindBy::Name}), other);
  EXPECT_EQ(found(TN_klprecInfo{"", "C-7", FindBy::Article}), other);
  EXPECT_EQ(found(TN_klprecInfo{"B-4", "C-7", FindBy::Article}), item);
  EXPECT_EQ(found(TN_klprecInfo{"X-1", "", FindBy::Article}), 0) << "not in the article list";
  EXPECT_EQ(TN_klprecInfo{item}.Vat, 0);
  EXPECT_EQ(TN_klprecInfo{other}.Vat, 100);

  // The price and flag columns as the row holds them; the reverse VAT cut towards zero.
  const auto columns = [](const TN_klprecInfo& record) {
    return std::tuple{record.ServiceFlag, record.PieCen1, record.NewPurchasePrice,
                      record.NeriepcenuUser, record.VatReverse};
  };
  EXPECT_EQ(columns(TN_klprecInfo{item}), std::tuple(QString{"T"}, 1.25, 3.5, QString{"ANNA"}, 2));
  EXPECT_EQ(columns(TN_klprecInfo{other}), std::tuple(QString{"F"}, 0.0, 0.0, QString{}, -2));
  EXPECT_EQ(columns(TN_klprecInfo{"Z-1", FindBy::Article}),
            std::tuple(QString{}, 0.0, 0.0, QString{}, 0));
}

TEST_F(GoodsItem, CreatesMissingGoodsWithTheirSupplier) {
  const Key supplier = insert("N_KLIENT", {{"GNOS", "Piegādātājs"}, {"REGNR", "40000000111"}});
  const Key carrier = insert("N_KLIENT", {{"GNOS", "Pārvadātājs"}, {"IDKODS", "P-9"}});
  TN_klprecInfo record{"Z-1", FindBy::Article};
  ASSERT_EQ(record.GoodsIsn, 0);
  record.Article = "Z-1";
  record.GoodsName = "Līme";
  record.SupplierRegNo = "40000000111";
  record.LogisticsIdCode = "P-9";
  record.N_KLPRECInsert();
  EXPECT_THAT(stored("SELECT ARTIKULS, GNOS, ISPRGRUPA, ISSERTIF1, ISPRKLIENT, ISPRLOGISTIKA, "
                     "IEVDAT, IEVKODS FROM N_KLPREC WHERE ISN = :ISN",
                     {{"ISN", record.GoodsIsn}}),
              ElementsAre(QString{"Z-1|Līme|1|1|%1|%2|18.03.2026 9:00:00|ADMIN"}.arg(supplier).arg(
                  carrier)));
  EXPECT_EQ(record.GoodsName, "Līme");

  TN_klprecInfo unknown{"Z-2", FindBy::Article};
  unknown.N_KLPRECInsert();
  EXPECT_THAT(stored("SELECT ISPRKLIENT, ISPRLOGISTIKA FROM N_KLPREC WHERE ISN = :ISN",
                     {{"ISN", unknown.GoodsIsn}}),
              ElementsAre("1|1"));
}

}  // namespace
