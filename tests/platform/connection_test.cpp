#include <thread>

#include "platform/db/database_error.h"
#include "platform/db/sql_text.h"
#include "platform/db/unit_of_work.h"
#include "support/shop_test.h"

namespace {

class AnyEncoding : public ShopTest, public testing::WithParamInterface<Shop> {
 protected:
  AnyEncoding() : ShopTest(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Database, AnyEncoding, testing::Values(Shop::Empty, Shop::Win1257));

TEST_P(AnyEncoding, ValuesComeBackAsTheyWent) {
  Db().execute(
      "CREATE TABLE T (ISN INTEGER, NAME VARCHAR(5), FLAG CHAR(1), SCALED NUMERIC(9,2), "
      "WIDE NUMERIC(15,2), MOMENT DATE, LENGTH_OF DATE, NOTE BLOB SUB_TYPE TEXT, PICTURE BLOB, "
      "NOTHING INTEGER)");
  const Params columns{{"ISN", -7},
                       {"NAME", "Žņāģ€"},
                       {"FLAG", "T"},
                       {"SCALED", 12.34},
                       {"WIDE", 0.125},
                       {"MOMENT", At("31.12.3000 23:59:59") + 999ms},
                       {"LENGTH_OF", 26h},
                       {"NOTE", QString{"Šķūnis\r\n"}.repeated(20'000)},
                       {"PICTURE", QByteArray{"\0\xff\x80", 3}.repeated(50'000)},
                       {"NOTHING", {}}};
  EXPECT_EQ(insert("T", columns), -7);

  const Record row = otherSeat().row("SELECT * FROM T WHERE NAME = 'Žņāģ€'");
  for (const auto& [name, value] : columns) {
    EXPECT_TRUE(row[name] == value && row[name].type() == value.type()) << name;
  }
  EXPECT_EQ(row.fields()[1].width, 5);
  EXPECT_EQ(MainFormDati->IsUtf8Database(), GetParam() == Shop::Empty);
}

TEST_P(AnyEncoding, TheStartOfATextBlobIsAText) {
  Db().execute("CREATE TABLE T (ISN INTEGER, NOTE BLOB SUB_TYPE TEXT)");
  insert("T", {{"ISN", 1}, {"NOTE", QString{"Šķūnis "}.repeated(100)}});
  insert("T", {{"ISN", 2}, {"NOTE", "Ēka"}});
  insert("T", {{"ISN", 3}, {"NOTE", {}}});
  const auto rows = Db().rows("SELECT " + BlobStart("T.NOTE", 10) + " N FROM T ORDER BY ISN");
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0]["N"].type(), rows[1]["N"].type());
  EXPECT_EQ(rows[0]["N"], Value{"Šķūnis Šķū"});
  EXPECT_EQ(rows[1]["N"], Value{"Ēka"});
  EXPECT_TRUE(rows[2]["N"].isNull());
}

TEST_P(AnyEncoding, TextThatCannotBeStoredIsRefusedNotMangled) {
  EXPECT_THAT(FailureOf([] {
                insert("N_BANKA", {{"GNOS", QString(61, u'ā')}});
              }),
              Has("truncation"));
  const QString failure = FailureOf([] { insert("N_BANKA", {{"GNOS", "Банк"}}); });
  EXPECT_EQ(failure.contains("Б"), GetParam() == Shop::Win1257) << failure;
}

TEST_P(AnyEncoding, TextsOrderedCollateLvSortInLatvianOrder) {
  // Code page 1257 takes Ā for a letter of its own, UTF8 for an A with a mark, so Ābele comes
  // after Abols only there; these names come in the same order in both.
  for (const auto* name : {"Zeme", "Āre", "Abols", "Čiekurs", "Cirvis"}) {
    insert("N_BANKA", {{"GNOS", name}});
  }
  EXPECT_THAT(stored("SELECT GNOS FROM N_BANKA WHERE ISN > 10 ORDER BY GNOS COLLATE LV"),
              ElementsAre("Abols", "Āre", "Cirvis", "Čiekurs", "Zeme"));
  EXPECT_THAT(stored("SELECT ISN, GNOS FROM N_BANKA WHERE ISN > 10 ORDER BY 2\nCOLLATE LV DESC"),
              ElementsAre(Has("Zeme"), Has("Čiekurs"), Has("Cirvis"), Has("Āre"), Has("Abols")));
}

class Database : public ShopTest {
 protected:
  static Key bank(const QString& name) { return insert("N_BANKA", {{"GNOS", name}}); }
  QStringList banks() { return stored("SELECT GNOS FROM N_BANKA WHERE ISN > 10 ORDER BY GNOS"); }

  void cutOffOtherConnections() {
    otherSeat().execute(
        "DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
        "AND MON$SYSTEM_FLAG = 0");
  }
};

TEST_F(Database, WritesCommitByThemselvesAndSortInLatvian) {
  for (const auto* name : {"Zeme", "Ābele", "Bērzs", "Čiekurs", "Cirvis"}) bank(name);
  EXPECT_THAT(banks(), ElementsAre("Ābele", "Bērzs", "Cirvis", "Čiekurs", "Zeme"));
  EXPECT_EQ(Db().execute("DELETE FROM N_BANKA WHERE :ANY IS NULL AND ISN > 10", {{"ANY", {}}}), 5);
  EXPECT_FALSE(Db().update("N_BANKA", 11, {{"GNOS", "x"}}));
  EXPECT_FALSE(Db().row("SELECT ISN FROM N_BANKA WHERE ISN = 11"));
}

TEST_F(Database, MistakesInAStatementAreErrors) {
  EXPECT_THAT(FailureOf([] { Db().row("SELECT GNOS FROM N_BANKA, N_KLGRUP"); }), Has("ambiguous"));
  EXPECT_THAT(FailureOf([] { Db().row("SELECT 1 FROM N_BANKA WHERE ISN = :X"); }), Has("X"));
  EXPECT_THAT(FailureOf([] { Db().row("SELECT 1 FROM NOWHERE"); }), Has("NOWHERE"));
}

TEST_F(Database, AUnitIsAllOrNothingAndAnInnerOneUndoesOnlyItself) {
  QStringList done;
  const auto work = [&](bool commitOuter) {
    UnitOfWork outer{Db()};
    for (const QString name : {"kept", "undone"}) {
      UnitOfWork inner{Db()};
      bank(name);
      Db().afterCommit([&done, name] { done << name; });
      if (name == "kept") inner.commit();
    }
    EXPECT_EQ(Db().value("SELECT COUNT(*) FROM N_BANKA WHERE ISN > 10"), 1);
    EXPECT_THAT(banks() + done, IsEmpty());
    if (commitOuter) outer.commit();
  };
  work(false);
  EXPECT_THAT(banks() + done, IsEmpty());
  work(true);
  EXPECT_THAT(banks() + done, ElementsAre("kept", "kept"));
}

TEST_F(Database, ARowHeldByAnotherSeatIsAConflictAtOnce) {
  const Key key = bank("a");
  UnitOfWork rival{otherSeat()};
  otherSeat().update("N_BANKA", key, {{"GNOS", "b"}});
  EXPECT_EQ(Db().value("SELECT GNOS FROM N_BANKA WHERE ISN > 10"), "a");
  EXPECT_THAT([&] { Db().remove("N_BANKA", key); },
              testing::Throws<DatabaseError>(
                  testing::Property(&DatabaseError::cause, DatabaseError::Cause::Conflict)));
}

TEST_F(Database, BothConnectionsComeBackAfterALossAndAWriteThatWasCutOffIsNotRepeated) {
  cutOffOtherConnections();
  bank("main");  // it had not reached the server, so it runs on a new attachment
  MainFormDati->fdcPRECES.insert("N_BANKA", {{"GNOS", "second"}});
  EXPECT_THAT(banks(), ElementsAre("main", "second"));

  // A write that the server had begun when the seat was cut off may have been done, as far as
  // the seat knows: it is reported, and the next statement attaches again.
  for (Connection* seat : {&Db(), &MainFormDati->fdcPRECES}) {
    Connection& rival = otherSeat();
    std::thread cut{[&rival] {
      std::this_thread::sleep_for(300ms);
      rival.execute(
          "DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
          "AND MON$SYSTEM_FLAG = 0");
    }};
    EXPECT_THAT(FailureOf([seat] {
                  seat->execute(
                      "EXECUTE BLOCK AS DECLARE UNTIL DATE; BEGIN "
                      "INSERT INTO N_BANKA (GNOS) VALUES ('cut off'); "
                      "UNTIL = DATEADD(5 SECOND TO CAST('NOW' AS DATE)); "
                      "WHILE (CAST('NOW' AS DATE) < UNTIL) DO UNTIL = UNTIL; END");
                }),
                Has(DatabaseError::kLostText));
    cut.join();
  }
  bank("after");
  EXPECT_THAT(banks(), ElementsAre("after", "main", "second"));
}

}  // namespace
