#include "workers/goods_list_rows.h"

#include "support/shop_test.h"

namespace {

const QString kFiller(300, ' ');

TEST(GoodsListRows, ShowNumberAndNameAndEndInTheFramedKey) {
  EXPECT_EQ(WorkRowText(7, "Zāģēšana", 12), "  7 Zāģēšana" + kFiller + "|12|");
  EXPECT_EQ(WorkRowText(1000, "", 5), "1000 " + kFiller + "|5|");
  EXPECT_EQ(ToolRowText("Leņķzāģis", 501), "Leņķzāģis" + kFiller + "|501|");
  // A bar in a name is never taken for the key.
  EXPECT_EQ(RowKey(ToolRowText("A|7|B", 40)), 40);
  EXPECT_EQ(RowsKeySet({ToolRowText("A|7|", 5), ToolRowText("B", 5), "junk"}), "|5||5|");
  EXPECT_EQ(RowsKeySet({}), "");
}

TEST(GoodsListRows, ReadStoredKeysTolerantlyAndNumberTheWorksWithoutGaps) {
  const QHash<Key, QString> names{{7, "Zāģēšana"}, {9, "Montāža"}};
  EXPECT_EQ(WorkRows("|7||bad||9||12", names),
            QStringList({WorkRowText(1, "Zāģēšana", 7), WorkRowText(2, "Montāža", 9)}));
  EXPECT_EQ(ToolRows("12|9|", names),
            QStringList({ToolRowText("", 12), ToolRowText("Montāža", 9)}));
  EXPECT_THAT(ToolRows("", names), IsEmpty());
}

TEST(GoodsListRows, AMoveLeavesTheNumbersOnTheirPlaces) {
  QStringList rows{WorkRowText(1, "A", 1), WorkRowText(3, "B", 2), WorkRowText(3, "C", 3)};
  EXPECT_TRUE(SwapWorks(rows, 1, 0));
  EXPECT_EQ(rows,
            QStringList({WorkRowText(1, "B", 2), WorkRowText(3, "A", 1), WorkRowText(3, "C", 3)}));
  for (const auto& [from, to] : std::vector<std::pair<int, int>>{{0, -1}, {2, 3}, {-1, 0}}) {
    EXPECT_FALSE(SwapWorks(rows, from, to)) << from << to;
  }
  EXPECT_EQ(RowsKeySet(rows), "|2||1||3|");
}

using GoodsNamesTest = ShopTest;

TEST_F(GoodsNamesTest, AreReadInOneStatementAndAFailureIsReported) {
  const Key saw = insert("N_KLPREC", {{"ISPRGRUPA", 1}, {"GNOS", "Zāģis"}});
  EXPECT_THAT(statementsOf([&] {
                EXPECT_EQ(GoodsNames({saw, 999, saw}), (QHash<Key, QString>{{saw, "Zāģis"}}));
              }),
              testing::SizeIs(1));
  failStatements("N_KLPREC");
  EXPECT_THAT(GoodsNames({saw}), IsEmpty());
  EXPECT_THAT(messages(), ElementsAre(Has("GetNotUseString")));
}

}  // namespace
