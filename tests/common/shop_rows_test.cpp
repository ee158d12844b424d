#include "common/copy_row.h"
#include "common/locked_days.h"
#include "common/reserved_rows.h"
#include "common/stock.h"
#include "common/system_settings.h"
#include "platform/seat/settings.h"
#include "support/shop_test.h"

using ShopRows = ShopTest;

TEST_F(ShopRows, AnEmptyDatabaseGetsItsSettingsAndReservedRows) {
  for (const QString table : {"N_ISI", "N_ISI2", "N_KLPREC", "N_PRGRUP"}) {
    Db().execute("DELETE FROM " + table);
  }
  // Another program's list: a second "Nav noteikts" and no row 1.
  Db().execute("INSERT INTO N_BANKA (ISN, GNOS) VALUES (7, 'Nav noteikts')");
  Db().execute("DELETE FROM N_BANKA WHERE ISN = 1");
  LoadSystemSettings(*MainFormDati);
  EXPECT_THAT(stored("SELECT ISIORGNOS, ISICENA16NOS, ISIIZR2ARTNOS FROM N_ISI"),
              ElementsAre("KORVALD|16. cena|2. artikuls"));
  EXPECT_THAT(stored("SELECT ISN FROM N_ISI2"), ElementsAre("10"));
  EXPECT_THAT(stored("SELECT ISN, ISPRGRUPA, GNOS FROM N_KLPREC"), ElementsAre("1|1|Nav noteikts"));
  EXPECT_THAT(stored("SELECT ISN, GNOS FROM N_BANKA ORDER BY ISN"),
              ElementsAre("1|Nav noteikts", "7|Nav noteikts"));
}

TEST_F(ShopRows, AListThatCannotTakeItsReservedRowSpoilsOneLoadAtMost) {
  Db().execute("DELETE FROM N_ISI");
  Db().execute("DELETE FROM N_KLPREC");
  Db().execute("DROP TABLE N_TIKLS");
  EXPECT_THROW(LoadSystemSettings(*MainFormDati), DatabaseError);
  EXPECT_THAT(stored("SELECT ISIORGNOS FROM N_ISI"), ElementsAre("KORVALD"));
  EXPECT_THAT(stored("SELECT ISN FROM N_KLPREC"), ElementsAre("1"));

  LoadSystemSettings(*MainFormDati);
  EXPECT_EQ(MainFormDati->CompanyName, "KORVALD");
  EXPECT_THAT(stored("SELECT ISIORGNOS, ISICENA16NOS FROM N_ISI"), ElementsAre("KORVALD|16. cena"));
}

TEST_F(ShopRows, SettingsAreReadStrictlyAndASecondLoadWritesNothing) {
  Db().execute("UPDATE N_ISI2 SET ZQ_ATLIK_KONTROLE = 2, PARDCENASAR = 1, PARBGABALPRECE = 't'");
  Db().execute("UPDATE N_ISI SET ISICENA5NOS = ' '");
  Settings{"Setup"}.setInteger("NotMaximize", 1);
  EXPECT_THAT(statementsOf([] { LoadSystemSettings(*MainFormDati); }),
              testing::Each(Has("SELECT")));
  EXPECT_TRUE(MainFormDati->PardCenaSar && MainFormDati->NotMaximize);
  EXPECT_FALSE(MainFormDati->StockControlOnAssign || MainFormDati->CheckPieceGoods);
}

TEST_F(ShopRows, AReservedRowUnderAnotherKeyBecomesRowOne) {
  Db().update("N_BANKA", kReservedRow, {{"ISN", 7}});
  failStatements("INSERT INTO N_BANKA");
  PievienoNav(Db(), "N_BANKA");
  EXPECT_THAT(messages(), ElementsAre(Has("PievienoNav")));
  EXPECT_THAT(stored("SELECT ISN FROM N_BANKA"), ElementsAre("1"));
}

TEST_F(ShopRows, TheSecondDatabaseLiesBesideTheMainOnesFolder) {
  EXPECT_EQ(DefaultPrecesFreePath(R"(srv:C:\DATA\DB\PRECES.GDB)"),
            R"(srv:C:\DATA\DBF_D\PRECESFREE.GDB)");
  EXPECT_EQ(DefaultPrecesFreePath("srv:/data/db/a.gdb"), "srv:/data/DBF_D/PRECESFREE.GDB");
  EXPECT_EQ(DefaultPrecesFreePath("alias"), R"(\DBF_D\PRECESFREE.GDB)");
  EXPECT_TRUE(MainFormDati->dbPrecesFree().row("SELECT FIELD_DESC FROM D_KLPREC"));
}

TEST_F(ShopRows, DaysAreLockedFromTheirSetAgeForTheirWholeLength) {
  for (const auto* day : {"15.03.2026", "16.03.2026"}) insert("O_DIENAS", {{"DATUMS", At(day)}});
  LockOldDays();
  EXPECT_TRUE(IsDateEditable(At("15.03.2026")));

  Db().execute("UPDATE N_ISI SET ISIBLOKDIENAS = 3");
  LockOldDays();
  EXPECT_FALSE(IsDateEditable(At("15.03.2026 14:30")));
  EXPECT_TRUE(IsDateEditable(At("16.03.2026")));
  EXPECT_TRUE(IsDateEditable(At("14.03.2026"))) << "a day without a row";
}

TEST_F(ShopRows, StockMovesUnlessALaterCountHasIt) {
  const Key goods = insert("N_KLPREC", {{"ISPRGRUPA", 1}});
  const Key store = insert("N_DEPART", {});
  const Key count = insert("O_PRATL_PAV", {{"ISNODALA", store}, {"DATUMS", At("10.03.2026")}});
  insert("O_PRATL_PRC", {{"ISPRATLPAV", count}, {"ISPRECE", goods}});

  UpdateStockBalance(goods, store, StockUpdate::Always, 10, "", At("01.03.2026"));
  UpdateStockBalance(goods, store, StockUpdate::UnlessCounted, 100, "F", At("10.03.2026"));
  UpdateStockBalance(goods, store, StockUpdate::UnlessCounted, -2.5, "F", At("10.03.2026 0:01"));
  UpdateStockBalance(goods, kReservedRow, StockUpdate::UnlessCounted, 1, "True", At("01.03.2026"));
  EXPECT_EQ(GetStockBalance(goods, store), 7.5);
  EXPECT_EQ(GetStockBalance(goods, kAllStores), 8.5);
  EXPECT_EQ(GetStockBalance(goods, kAllStores, "T"), 1);
  EXPECT_EQ(GetStockBalance(999, kAllStores), 0);
}

TEST_F(ShopRows, ACopyTakesColumnsThatTheProgramDoesNotKnow) {
  Db().execute(
      "ALTER TABLE N_BANKA ADD NOTE BLOB SUB_TYPE TEXT, ADD CODE INTEGER, ADD NEXT_CODE COMPUTED "
      "BY (CODE + 1)");
  const Key source = insert("N_BANKA", {{"GNOS", "A"}, {"NOTE", "piezīme"}, {"CODE", 5}});
  const Key copy = CopyRow("N_BANKA", source, {{"GNOS", "A-KOPIJA"}});
  EXPECT_THAT(stored("SELECT GNOS, NOTE, NEXT_CODE FROM N_BANKA WHERE ISN = :ISN", {{"ISN", copy}}),
              ElementsAre("A-KOPIJA|piezīme|6"));
  EXPECT_THAT(FailureOf([] { CopyRow("N_BANKA", 999); }), Has("nav atrasts"));
}
