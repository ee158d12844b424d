#include "goods/goods_record.h"

#include "common/main_form_dati.h"
#include "common/prices.h"
#include "goods/articles.h"
#include "platform/base/numbers.h"
#include "support/shop_test.h"

namespace {

using testing::AllOf;

MATCHER_P(BeginsWith, text, "") { return arg.startsWith(text); }
MATCHER_P(EndsWith, text, "") { return arg.endsWith(text); }

class GoodsRecord : public ShopTest {
 protected:
  GoodsRecord() : ShopTest(Shop::Sample) {}

  Dataset& editing(Key key) {
    goods_.openRow(key);
    goods_.edit();
    return goods_;
  }
  Dataset& starting(Key group = 111) {
    StartNewGoods(goods_, group, "gab");
    return goods_;
  }
  QString refusalOf(const GoodsRights& rights = {true, true}) {
    return FailureOf([&] { SaveGoodsRecord(goods_, rights); });
  }

  Dataset goods_{Db(), "N_KLPREC"};
};

TEST(Prices, FollowEachOtherThroughTheVatRate) {
  EXPECT_EQ(NumberText(PriceWithoutVat(12.1, 21)), "10");
  EXPECT_EQ(NumberText(PriceWithoutVat(10, 21)), "8,26446280991736");
  EXPECT_EQ(PriceWithVat(10, 21), 12.1);
  EXPECT_EQ(PriceWithVat(8.26446280991736, 21), 10);
  EXPECT_EQ(PriceWithoutVat(7.5, 0), 7.5);
  EXPECT_EQ(PriceFormat(2), "#0.00");
  EXPECT_EQ(PriceFormat(0), "#0.");
}

TEST(Articles, CompleteAnEan13BarcodeWhenAskedTo) {
  const std::vector<std::pair<QString, QString>> cases{
      {"400638133393?", "4006381333931"}, {"400638133393?xyz", "4006381333931"},
      {"590123412345?", "5901234123457"}, {"000000000000?", "0000000000000"},
      {"40063813339?", "40063813339?"},   {"4006381333931", "4006381333931"},
      {"40063813A393?", "40063813A393?"}, {"", ""},
  };
  for (const auto& [article, completed] : cases) EXPECT_EQ(Ean13WithCheckDigit(article), completed);
}

TEST(Articles, AreTestedAsBarcodesOnlyWhenTheyAreOnes) {
  EXPECT_FALSE(HasWrongCheckDigit("4006381333931"));
  EXPECT_TRUE(HasWrongCheckDigit("4006381333932"));
  EXPECT_FALSE(HasWrongCheckDigit("036000291452")) << "UPC-A, read with a 0 before it";
  EXPECT_TRUE(HasWrongCheckDigit("036000291453"));
  EXPECT_FALSE(HasWrongCheckDigit("40063813339A")) << "letters make no barcode";
  EXPECT_FALSE(HasWrongCheckDigit("400638133"));
  EXPECT_FALSE(HasWrongCheckDigit("40063813339311"));
}

TEST_F(GoodsRecord, IsRefusedForTheFirstThingMissing) {
  starting(0).set("MERVIENIBA", Value{});
  EXPECT_EQ(refusalOf(), "Obligāti jāievada preces nosaukums !!!");
  goods_.set("GNOS", "Dzelzs");
  EXPECT_EQ(refusalOf(), "Obligāti jāievada preces mērvienība !!!");
  goods_.set("MERVIENIBA", "kg");
  EXPECT_EQ(refusalOf(), "Obligāti jāievada preces grupa !!!");
  goods_.set("ISPRGRUPA", 1);
  EXPECT_EQ(refusalOf({.edit = true}), "Jums nav tiesības pievienot preces !!!");

  MainFormDati->CheckPieceGoods = true;
  goods_.set("GABALPRECE", "t");
  EXPECT_THAT(refusalOf(), Has("Precei jābūt aizpildītam kādam no : \nGabalprece"));
  goods_.set("NEAKTIVA", "T");
  EXPECT_EQ(refusalOf(), "");
  EXPECT_THAT(changeLog(), ElementsAre(Has("J|N_KLPREC|")));
}

TEST_F(GoodsRecord, NewGoodsAreStampedAndLoggedWithTheirOwnKey) {
  at("18.03.2026 10:15");
  starting().set("GNOS", "Dzelzs");
  goods_.set("ARTIKULS", "  123 ");
  const Key key = SaveGoodsRecord(goods_, {.add = true});
  EXPECT_FALSE(goods_.isEditing());
  EXPECT_THAT(stored("SELECT ARTIKULS, ISPRGRUPA, MERVIENIBA, NODOKLIS, ISPAPILDGRUP3, IEVDAT, "
                     "IEVLAIKS, IEVKODS, EDITKODS, ELEKTRONIKA FROM N_KLPREC WHERE ISN = :ISN",
                     {{"ISN", key}}),
              ElementsAre("123|111|gab|21|1|18.03.2026|10:15:00|ADMIN|ADMIN|NULL"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, ISN_BAZE, PIEZIMES, ISPRECE FROM O_OPERACIJAS"),
              ElementsAre(QString{"J|Dzelzs|%1|123|Dzelzs|%1"}.arg(key)));
}

TEST_F(GoodsRecord, AChangeWritesAndLogsOnlyWhatThisSeatChanged) {
  editing(301).set("GNOS", "Brusa C24 45x200");
  otherSeat().execute("UPDATE N_KLPREC SET PARDCENA1 = 5 WHERE ISN = 301");
  at("19.03.2026 8:00");
  SaveGoodsRecord(goods_, {.edit = true});
  EXPECT_THAT(stored("SELECT GNOS, PARDCENA1, IEVDAT, EDITDAT, EDITLAIKS FROM N_KLPREC "
                     "WHERE ISN = 301"),
              ElementsAre("Brusa C24 45x200|5|19.03.2026|19.03.2026|8:00:00"));
  EXPECT_THAT(stored("SELECT TAUSTINS, PIEZIMES2 FROM O_OPERACIJAS"),
              ElementsAre(AllOf(Has("L|GNOS:Brusa C24 45x195->Brusa C24 45x200 | "),
                                Not(Has("PARDCENA1")))));

  at("20.03.2026 8:00");
  editing(301).set("GNOS2", "Otrais");
  SaveGoodsRecord(goods_, {.edit = true});
  EXPECT_THAT(stored("SELECT IEVDAT, IEVLAIKS, EDITDAT FROM N_KLPREC WHERE ISN = 301"),
              ElementsAre("19.03.2026|8:00:00|20.03.2026"));
}

TEST_F(GoodsRecord, ThatCannotBeWrittenStaysTypedAndUnlogged) {
  editing(302).set("GNOS", "Plāksne");
  failStatements("UPDATE N_KLPREC");
  EXPECT_EQ(refusalOf(), kInjectedFailure);
  stopFailing();
  EXPECT_EQ(goods_["GNOS"], "Plāksne");
  EXPECT_TRUE(goods_.isEditing());

  const Key spare = insert("N_KLPREC", {{"ISPRGRUPA", 113}, {"GNOS", "Skava"}});
  editing(spare).set("MERVIENIBA", "gab");
  otherSeat().execute("DELETE FROM N_KLPREC WHERE ISN = :ISN", {{"ISN", spare}});
  EXPECT_THAT(refusalOf(), Has("izdzēsis cits lietotājs"));
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(GoodsRecord, MeetsTheMandatoryFieldsOfItsGroupOrOfTheNearestAbove) {
  Db().execute("UPDATE N_PRGRUP SET PRECOBLIGLAUKI = :LAUKI WHERE ISN = 110",
               {{"LAUKI", "N_KLPREC.GNOS2|N_KLPREC.GNOS2X|ATRIBUTS_Krāsa||ATRIBUTS_Garums"}});
  Db().execute("UPDATE N_PRGRUP SET ISPARENT = 102 WHERE ISN = 101");
  EXPECT_EQ(GetGroupMandatoryFields(103), "") << "a loop of parents ends";
  Db().execute("UPDATE N_PRGRUP SET PRECOBLIGLAUKI = 'N_KLPREC.INOS|' WHERE ISN = 112");
  EXPECT_EQ(GetGroupMandatoryFields(112), "N_KLPREC.INOS|") << "its own list wins";

  starting(111).set("GNOS", "Līste");
  EXPECT_EQ(refusalOf(),
            "Nav aizpildīts šīs preču grupas obligātais lauks :2. nosaukums \nsaglabāšana nenotiks "
            "!!!");
  goods_.set("GNOS2", "Līste 2");
  EXPECT_EQ(refusalOf(), "") << "new goods have no attributes yet";

  editing(301).set("GNOS2", "Brusa 2");
  EXPECT_THAT(refusalOf(), Has("obligātais atribūta lauks :Krāsa \nsaglabāšana nenotiks !!!"));
  insert("O_ATRIBUTI", {{"ISPRECE", 301}, {"GNOS", "Krāsa"}, {"VERTIBA", "Brūna"}});
  insert("O_ATRIBUTI", {{"ISPRECE", 301}, {"GNOS", "Garums"}, {"VERTIBA", ""}});
  EXPECT_THAT(refusalOf(), Has("atribūta lauks :Garums \n"));
  Db().execute("UPDATE O_ATRIBUTI SET VERTIBA = '6 m' WHERE GNOS = 'Garums'");
  EXPECT_EQ(refusalOf(), "");
}

TEST_F(GoodsRecord, NamesAMissingFieldByItsColumnWhenTheCaptionsCannotBeRead) {
  MainFormDati->PrecesFreePath = inFolder("nav/PRECESFREE.GDB");
  Db().execute("UPDATE N_PRGRUP SET PRECOBLIGLAUKI = 'N_KLPREC.GNOS3|' WHERE ISN = 111");
  starting().set("GNOS", "Līste");
  EXPECT_THAT(refusalOf(), Has("obligātais lauks :GNOS3 \n"));
}

TEST_F(GoodsRecord, ArticlesClashWithOtherRowsOnlyAsTheirRulesSay) {
  for (int row = 0; row < 23; ++row) {
    insert("N_KLPREC", {{"ISPRGRUPA", 113},
                        {"GNOS", "Skava"},
                        {"ARTIKULS", "S1"},
                        {"EAN_PALETE", "4751"},
                        {"ARTIKULS7", QString{14, '7'}}});
  }
  editing(301).set("ARTIKULS", "S1");
  EXPECT_TRUE(CheckDuplicateArticles(goods_));
  const QString shown = messages().value(0);
  EXPECT_TRUE(shown.startsWith("Sakrīt 1. artikuls ar :\nS1 Skava\n"));
  EXPECT_EQ(shown.count("S1 Skava\n"), 22);
  EXPECT_TRUE(shown.endsWith("\n un citur ..."));

  Db().execute("UPDATE N_KLPREC SET ARTIKULS2 = 'B2' WHERE ISN = 302");
  editing(301).set("ARTIKULS", "B2");
  EXPECT_FALSE(CheckDuplicateArticles(goods_)) << "a first article against second ones";
  EXPECT_THAT(questions(), IsEmpty());

  editing(301).set("ARTIKULS2", "4751");
  goods_.set("ARTIKULS7", QString{14, '7'});
  answerYes();
  answerNo();
  EXPECT_TRUE(CheckDuplicateArticles(goods_));
  EXPECT_THAT(questions(),
              ElementsAre(AllOf(BeginsWith("Precē(s):\nS1 Skava\n"), Has(" un citur ...\n"),
                                EndsWith("\n atkārtojas 2. artikuls. \n Vai saglabāt ? ")),
                          Has("atkārtojas 7. artikuls")));
  editing(301).set("ARTIKULS3", QString{14, '7'}.left(13));
  EXPECT_FALSE(CheckDuplicateArticles(goods_)) << "a long code clashes only as a seventh";
}

TEST_F(GoodsRecord, IsDeletedWithItsLeastStockOneRowAtATime) {
  const Key spare =
      insert("N_KLPREC", {{"ISPRGRUPA", 113}, {"GNOS", "Dzelzs"}, {"ARTIKULS", "123"}});
  insert("O_MINIMUMI", {{"ISPRECE", spare}});
  const auto row = [&](Key key) {
    return Db().row("SELECT ISN, GNOS, ARTIKULS FROM N_KLPREC WHERE ISN = :ISN", {{"ISN", key}});
  };
  EXPECT_EQ(FailureOf([&] {
              DeleteGoods(row(spare), {row(spare), row(1)});
            }),
            "Tas ir sistēmas parametrs, dzēst nevar !!!");

  answerNo();
  EXPECT_FALSE(DeleteGoods(row(spare), {row(spare)}));
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst Dzelzs (un iezīmētos) )?"));

  answerYes();
  EXPECT_TRUE(DeleteGoods(row(spare), {row(spare), row(301), row(205)}));
  EXPECT_THAT(messages(),
              ElementsAre(BeginsWith("Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās "
                                     "(datu bāzēs) !!!\n\n")));
  EXPECT_THAT(stored("SELECT ISN FROM N_KLPREC WHERE ISN IN (301, 205, :ISN)", {{"ISN", spare}}),
              ElementsAre("205", "301"));
  EXPECT_THAT(stored("SELECT ISPRECE FROM O_MINIMUMI"), IsEmpty());
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, ISN_BAZE, PIEZIMES, ISPRECE FROM O_OPERACIJAS"),
              ElementsAre(QString{"D||%1|123|Dzelzs|%1"}.arg(spare)));
}

}  // namespace
