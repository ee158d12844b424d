#include "platform/data/dataset.h"

#include "platform/db/unit_of_work.h"
#include "support/shop_test.h"

namespace {

class Workers : public ShopTest {
 protected:
  QStringList row() { return stored("SELECT GNOS, KODS, DARBU_LIST FROM N_AGENTS WHERE ISN > 1"); }

  const Key anna = insert("N_AGENTS", {{"GNOS", "Anna"}, {"KODS", "1"}, {"DARBU_LIST", "|5|"}});
  Dataset data{Db(), "N_AGENTS"};
};

TEST_F(Workers, RowsAndBlobsAreFetchedOnlyWhenNeeded) {
  UnitOfWork unit{Db()};
  Key last = 0;
  for (int i = 0; i < 1000; ++i) last = insert("N_AGENTS", {{"GNOS", "x"}, {"DARBU_LIST", "|7|"}});
  unit.commit();

  EXPECT_EQ(statementsOf([&] { data.open("SELECT * FROM N_AGENTS ORDER BY ISN"); }).size(), 1);
  EXPECT_LT(data.rowCount(), 500);
  EXPECT_TRUE(data.locate(last));
  EXPECT_FALSE(data.locate(-1));
  EXPECT_EQ(data.key(), last);
  EXPECT_EQ(statementsOf([&] {
              EXPECT_EQ(data["DARBU_LIST"], "|7|");
              EXPECT_EQ(data["DARBU_LIST"], "|7|");
              EXPECT_TRUE(data["PRECE_LIST"].isNull());
            }).size(),
            1);
}

TEST_F(Workers, APostWritesOnlyWhatThisSeatChanged) {
  data.openRow(anna);
  data.edit();
  data.set("GNOS", "Anna");
  data.set("KODS", "2");
  otherSeat().update("N_AGENTS", anna, {{"GNOS", "Anita"}, {"DARBU_LIST", "|6|"}});
  EXPECT_EQ(data.oldValue("KODS"), "1");
  EXPECT_EQ(data.post(), anna);
  EXPECT_THAT(row(), ElementsAre("Anita|2||6|"));
}

TEST_F(Workers, InputSurvivesAFailedCommandAndARowThatIsGone) {
  data.openRow(anna);
  data.edit();
  data.set("KODS", "2");
  {
    UnitOfWork undone{Db()};
    data.post();
  }
  EXPECT_THAT(row(), ElementsAre("Anna|1||5|"));
  otherSeat().remove("N_AGENTS", anna);
  EXPECT_THAT(FailureOf([&] { data.post(); }), Has("izdzēsis"));
  EXPECT_EQ(data["KODS"], "2");
}

TEST_F(Workers, ACopyIsANewRowAndJoinedOrCalculatedFieldsAreNeverWritten) {
  data.addCalculated("Label", [](const Record& row) { return row["GNOS"].toText() + "!"; });
  data.open(
      "SELECT A.ISN, A.GNOS, A.KODS, A.DARBU_LIST, T.GNOS TEAM FROM N_AGENTS A "
      "JOIN N_AGENTS T ON T.ISN = 1 WHERE A.ISN > 1");
  data.appendCopy();
  data.set("GNOS", "Baiba");
  data.set("TEAM", "x");
  EXPECT_EQ(data["Label"], "Baiba!");
  const Key copy = data.post();
  EXPECT_EQ(data.key(), copy);
  EXPECT_EQ(data.row(1)["Label"], "Baiba!");
  EXPECT_THAT(row(), ElementsAre("Anna|1||5|", "Baiba|1||5|"));
}

TEST_F(Workers, WithoutARowNothingIsEditedAndAFailedOpenLeavesItClosed) {
  data.openRow(999);
  EXPECT_FALSE(data.edit());
  EXPECT_TRUE(data["GNOS"].isNull());
  EXPECT_THROW(data.open("SELECT NOTHING FROM N_AGENTS"), DatabaseError);
  EXPECT_FALSE(data.isOpen());
}

}  // namespace
