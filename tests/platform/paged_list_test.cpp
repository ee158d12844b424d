#include "platform/data/paged_list.h"

#include <set>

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

TEST_F(PagedWorkers, AnotherSeatsWritesBetweenTheStretchesShiftNoRow) {
  for (const bool inGroups : {false, true}) {
    SCOPED_TRACE(inGroups ? "in groups" : "by key");
    data.open(list(inGroups));
    const std::vector<Key> made = KeysInOrder(inGroups);
    std::set<Key> written;
    // The first row from the place on that is not written yet is deleted, or moved into the
    // first group.
    const auto write = [&](double place, bool move) {
      auto key = made.begin() + static_cast<qsizetype>(place * static_cast<double>(made.size()));
      while (written.contains(*key)) ++key;
      written.insert(*key);
      if (move) {
        otherSeat().update("N_AGENTS", *key, {{"KODS", "3"}});
      } else {
        otherSeat().remove("N_AGENTS", *key);
      }
    };

    data.fetchAll();
    data.moveTo(data.rowCount() - 1);
    write(0.5, false);
    write(0.45, true);
    write(0.05, true);
    data.row(data.rowCount() / 2);
    write(0.3, false);
    write(0.7, true);
    write(0.55, false);
    for (int row = data.rowCount() - 1; row >= 0; row -= 1000) data.row(row);

    // Each row once, in the order of the values that it was read with, and none lost that stayed.
    std::set<Key> seen;
    std::optional<std::pair<qint64, Key>> previous;
    for (int index = 0; index < data.rowCount(); ++index) {
      const Record row = data.row(index);
      if (row["ISN"].isNull()) continue;  // deleted
      ASSERT_TRUE(seen.insert(row.key()).second) << index;
      const std::pair place{inGroups ? RankOf(row["KODS"]) : 0, row.key()};
      ASSERT_TRUE(!previous || *previous < place) << index;
      previous = place;
    }
    for (const Key key : made) {
      if (!written.contains(key)) {
        ASSERT_TRUE(seen.contains(key)) << key;
      }
    }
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
