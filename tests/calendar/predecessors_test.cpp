#include "calendar/predecessors.h"

#include "calendar/works_test.h"
#include "common/key_set.h"

namespace {

using Predecessors = WorksTest;

TEST_F(Predecessors, TheOrderNumberFollowsTheHighestPredecessor) {
  const Key first = addWork({{"ISPARENT", 0}});
  const Key second = addWork({{"ISPARENT", 100}});
  const Key third = addWork({{"ISPARENT", 100}});
  const Key unnumbered = addWork({});

  EXPECT_EQ(GetParentFromList(KeySetText({first, second})), second + 100);
  EXPECT_EQ(GetParentFromList(KeySetText({third, second, first})), third + 100);
  EXPECT_EQ(GetParentFromList(KeySetText({unnumbered, first})), first);
  EXPECT_EQ(GetParentFromList(KeySetText({unnumbered})), unnumbered);
  EXPECT_EQ(GetParentFromList(KeySetText({unnumbered + 1000})), 0);
  EXPECT_THAT(statementsOf([] { EXPECT_EQ(GetParentFromList(""), 0); }), IsEmpty());
}

TEST_F(Predecessors, OnlyAcceptedWorksAreFinished) {
  QStringList finished;
  for (const auto& [state, label] : std::vector<std::pair<Value, QString>>{
           {Value{}, "NULL"}, {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}}) {
    const Key work = addWork({{"KONTROLE", state}});
    if (!UnfinishedWorks({work}).contains(work)) finished << label;
  }
  EXPECT_THAT(finished, ElementsAre("3"));

  const Key open = addWork({{"KONTROLE", 1}});
  const Key otherProduct = addProduct();
  const Key elsewhere = addWork({{"KONTROLE", 1}, {"ISZQPRODUKTS", otherProduct}});
  EXPECT_EQ(UnfinishedWorks({open, elsewhere, 9999}),
            (std::map<Key, Key>{{open, product}, {elsewhere, otherProduct}}));
  EXPECT_THAT(statementsOf([] { EXPECT_THAT(UnfinishedWorks({}), IsEmpty()); }), IsEmpty());

  // One product's predecessors.
  EXPECT_TRUE(AreWorksFinished(product, KeySetText({elsewhere, 9999})));
  EXPECT_FALSE(AreWorksFinished(product, KeySetText({elsewhere, open})));
  EXPECT_TRUE(AreWorksFinished(product, "|" + QString::number(open) + "0|")) << "another key";
  EXPECT_THAT(statementsOf([&] { EXPECT_TRUE(AreWorksFinished(product, "")); }), IsEmpty());
}

TEST_F(Predecessors, AWaitAfterAcceptanceHoldsSuccessorsBackOnlyWhenItSaysSo) {
  const auto accepted = [&](int minutesAgo, int flag) {
    const Key work = addWork({{"KONTROLE", 3}, {"STARPLAIKS", 15min}, {"STARPLAIKS_FLAG", flag}});
    Db().update("O_ZQ_DARBI", work, {{"KONTROLE_3_LAIKS", kTestMorning - minutesAgo * 1min}});
    const bool finished = !UnfinishedWorks({work}).contains(work);
    EXPECT_EQ(AreWorksFinished(product, KeySetText({work})), finished);
    return finished;
  };
  EXPECT_FALSE(accepted(10, 1));
  EXPECT_TRUE(accepted(16, 1));
  EXPECT_TRUE(accepted(10, 0));
}

}  // namespace
