#include "platform/data/paged_list.h"

#include "platform/data/dataset.h"
#include "platform/db/unit_of_work.h"
#include "support/shop_test.h"

namespace {

/// Ten thousand workers with gaps between their keys, each in one of five groups by "KODS", and a
/// list of them read a stretch at a time: as a whole by key, or in the groups' order by key.
class PagedWorkers : public ShopTest {
 protected:
  PagedWorkers() {
    UnitOfWork unit{Db()};
    for (int row = 0; row < 15'000; ++row) {
      const Key key = insert("N_AGENTS", {{"GNOS", "x"}, {"KODS", QString::number(row % 5)}});
      if (row % 3 == 1) Db().remove("N_AGENTS", key);
    }
    unit.commit();
  }

  /// The groups' places: "3" first, then "1", "4", "0" and "2".
  static qint64 RankOf(const Value& group) { return QString{"31402"}.indexOf(group.toText()); }

  static PagedList::Statement Workers() {
    return {.columns = "ISN, GNOS, KODS", .from = "FROM N_AGENTS WHERE ISN > 1", .key = "ISN"};
  }

  /// The keys of the list in the order that a statement gives them.
  static std::vector<Key> KeysInOrder(bool inGroups) {
    std::vector<std::pair<qint64, Key>> ordered;
    for (const Record& row : Db().query("SELECT ISN, KODS FROM N_AGENTS WHERE ISN > 1"))
      ordered.emplace_back(inGroups ? RankOf(row["KODS"]) : 0, row.key());
    std::ranges::sort(ordered);
    std::vector<Key> keys;
    for (const auto& [rank, key] : ordered) keys.push_back(key);
    return keys;
  }

  PagedList list(bool inGroups) {
    return inGroups ? PagedList{Db(), Workers(), "KODS", RankOf} : PagedList{Db(), Workers()};
  }

  void expectRows(const std::vector<Key>& keys, int from, int to) {
    for (int index = from; index < to; ++index) {
      ASSERT_EQ(data.row(index).key(), keys[static_cast<size_t>(index)]) << index;
    }
  }

  Dataset data{Db(), "N_AGENTS"};
};

TEST_F(PagedWorkers, EveryStretchReadsTheRowsThatTheWholeStatementGivesThere) {
  for (const bool inGroups : {false, true}) {
    SCOPED_TRACE(inGroups ? "in groups" : "by key");
    const std::vector<Key> keys = KeysInOrder(inGroups);
    const int last = static_cast<int>(keys.size()) - 1;
    ASSERT_EQ(keys.size(), 10'000);

    // Going to the last row, as Ctrl+End does, counts and reads only the rows there.
    data.open(list(inGroups));
    EXPECT_LE(statementsOf([&] {
                data.fetchAll();
                data.moveTo(last);
              }).size(),
              inGroups ? 2U : 6U);
    EXPECT_EQ(data.rowCount(), 10'000);
    EXPECT_EQ(data.key(), keys.back());
    // Then up from there, into the middle, and back to the top.
    expectRows(keys, last - 4200, last + 1);
    expectRows(keys, 4000, 4200);
    expectRows(keys, 0, 600);

    // A key looked up in a list just opened: the rows around it, and then all of them.
    data.open(list(inGroups));
    ASSERT_TRUE(data.locate(keys[6000]));
    EXPECT_EQ(data.position(), 6000);
    expectRows(keys, 5900, 6100);
    EXPECT_FALSE(data.locate(1));
    expectRows(keys, 0, last + 1);
  }
}

TEST_F(PagedWorkers, AListIsReadAsItIsScrolledUntilItIsCounted) {
  data.open(list(false));
  const int first = data.rowCount();
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 1000);
  EXPECT_TRUE(data.canFetchMore());
  while (data.canFetchMore()) data.fetchMore();
  EXPECT_EQ(data.rowCount(), 10'000);
  expectRows(KeysInOrder(false), 0, 10'000);

  // An empty list has its fields all the same.
  data.open(PagedList{
      Db(), {.columns = "ISN, GNOS", .from = "FROM N_AGENTS WHERE ISN < 0", .key = "ISN"}});
  EXPECT_TRUE(data.isEmpty());
  EXPECT_TRUE(data.has("GNOS"));
  data.fetchAll();
  EXPECT_TRUE(data.isEmpty());
}

}  // namespace
