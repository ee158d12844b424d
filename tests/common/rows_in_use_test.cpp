#include "common/rows_in_use.h"

#include "common/change_log.h"
#include "support/shop_test.h"

namespace {

using testing::UnorderedElementsAreArray;

/// On a database without our foreign keys, where nothing but the program refuses.
class RowsInUse : public ShopTest {
 protected:
  RowsInUse() : ShopTest(Shop::Foreign) {}
};

TEST_F(RowsInUse, AreFoundWhereOurForeignKeysWouldHaveRefusedTheDelete) {
  const std::vector<std::tuple<QString, Key, QString>> cases{
      {"N_KLIENT", 101, "O_ZQ_PASUT_HD.ISKLIENT"},
      {"N_KLIENT", 103, "N_KL_STRV.ISKLIENT"},
      {"N_KLIENT", 112, "N_KLPREC.ISPRKLIENT"},
      {"N_KLPREC", 205, "O_ZQ_DARBI.ISPRECE"},
      {"N_KLPREC", 401, "O_ZQ_SPEC.ISPRODUKTS"},
      {"N_KLPREC", 308, "O_ZQ_MATERIALI.ISPRECE"},
      {"N_KLPREC", 501, ""},
      {"N_DEPART", 104, "O_ZQ_PRODUKTS.ISNODALA"},
      {"N_DEPART", 101, "O_TEKATLIK.ISNODALA"},
      {"N_DEPART", 103, ""},
      {"N_AGENTS", 161, "O_ZQ_DARBI.ISKONTROLETAJS"},
      {"N_AGENTS", 101, "O_ZQ_TIME.ISKOMANDA"},
      {"N_AGENTS", 111, "O_ZQ_TIME.ISAGENTS"},
      {"N_PRGRUP", 111, "N_KLPREC.ISPRGRUPA"},
      {"N_PRGRUP", 101, ""},
      {"N_ZQ_STADIJA", 103, "O_ZQ_PASUT_HD.ISSTADIJA"},
      {"N_ZQ_STADIJA", 101, ""},
      {"O_ZQ_PASUT_HD", 101, "O_ZQ_PRODUKTS.ISZQPASUTHD"},
      {"O_ZQ_PRODUKTS", 112, "O_ZQ_DARBI.ISZQPRODUKTS"},
  };
  for (const auto& [table, key, user] : cases) {
    const QString failure = FailureOf([&, &table = table, key = key] { ThrowIfInUse(table, key); });
    EXPECT_EQ(failure, user.isEmpty() ? "" : "Ierakstu izmanto " + user) << table << ' ' << key;
  }
  EXPECT_THAT(statementsOf([] { ThrowIfInUse("O_ZQ_TIME", 11); }), IsEmpty());
}

/// Our own schema, whose foreign keys the rule stands in for.
using OurSchema = ShopTest;

TEST_F(OurSchema, ItsForeignKeysAreTheRowsInUseOfEachTableThatIsDeleted) {
  std::map<QString, QStringList> keys;
  for (const QString& row :
       stored("SELECT TRIM(P.RDB$RELATION_NAME), TRIM(C.RDB$RELATION_NAME) || '.' || "
              "TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
              "JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME = C.RDB$CONSTRAINT_NAME "
              "JOIN RDB$RELATION_CONSTRAINTS P ON P.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ "
              "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
              "WHERE C.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'")) {
    keys[row.section('|', 0, 0)] << row.section('|', 1);
  }
  for (const auto& [table, columns] : keys) {
    const QStringList listed = ReferencesTo(table);
    if (!listed.isEmpty()) {
      EXPECT_THAT(listed, UnorderedElementsAreArray(columns)) << table;
    }
  }
  for (const auto* table : {"N_AGENTS", "N_DEPART", "N_KLIENT", "N_KLPREC", "N_PRGRUP",
                            "N_ZQ_STADIJA", "O_ZQ_PASUT_HD", "O_ZQ_PRODUKTS"}) {
    EXPECT_THAT(ReferencesTo(table), Not(IsEmpty())) << table;
  }
}

TEST_F(RowsInUse, KeepTheirRowAndWriteNoLog) {
  try {
    DeleteAndLog({.table = "N_DEPART", .key = 104});
    ADD_FAILURE() << "deleted";
  } catch (const DatabaseError& error) {
    EXPECT_EQ(error.cause(), DatabaseError::Cause::InUse);
  }
  EXPECT_THAT(stored("SELECT GNOS FROM N_DEPART WHERE ISN = 104"), ElementsAre("Sienu līnija"));
  EXPECT_THAT(changeLog(), IsEmpty());
  const Key unused = insert("N_DEPART", {{"ISPARENT", 103}, {"GNOS", "Rezerves līnija"}});
  DeleteAndLog({.table = "N_DEPART", .key = unused});
  EXPECT_THAT(changeLog(), ElementsAre("D|N_DEPART|" + QString::number(unused)));
}

}  // namespace
