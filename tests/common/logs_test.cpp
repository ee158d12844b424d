#include "common/change_log.h"
#include "common/error_log.h"
#include "common/lookup.h"
#include "platform/db/unit_of_work.h"
#include "support/shop_test.h"

namespace {

class Logs : public ShopTest {
 protected:
  Logs() {
    data.openRow(client);
    data.edit();
  }

  const Key client = insert("N_KLIENT", {{"GNOS", "Cehs"}, {"ADRESE", "abc"}, {"PINKODS", "1234"}});
  Dataset data{Db(), "N_KLIENT"};
};

TEST_F(Logs, AChangeListsThisSeatsColumnsAndNoSecret) {
  data.set("ADRESE", {});
  data.set("GNOS", "Noliktava");
  data.set("ATLAIDE", 2.5);
  data.set("PINKODS", "4321");
  otherSeat().update("N_KLIENT", client, {{"PILSETA", "Rīga"}});
  PostAndLog(data, {.number = "1234567890123456", .note = QString(150, 'n')});
  EXPECT_THAT(stored("SELECT TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, CHAR_LENGTH(PIEZIMES) FROM "
                     "O_OPERACIJAS"),
              ElementsAre("L|ADMIN|18.03.2026 9:00:00|18.03.2026|123456789012345|100"));
  EXPECT_THAT(stored("SELECT PIEZIMES2 FROM O_OPERACIJAS"),
              ElementsAre("GNOS:Cehs->Noliktava | ADRESE:abc-> NULL  | ATLAIDE:NULL->2,5 | "
                          "PINKODS:***->*** | "));
}

TEST_F(Logs, AStampCutsTheUsersNameToItsColumn) {
  MainFormDati->UserName = "ADMINISTRATORS-VALDIS";
  const int width = ColumnWidth("N_KLIENT", "IEVKODS");
  ASSERT_LT(width, MainFormDati->UserName.size());
  StampAuditColumns(data);
  data.post();
  EXPECT_THAT(stored("SELECT IEVKODS FROM N_KLIENT WHERE ISN = :ISN", {{"ISN", client}}),
              ElementsAre(MainFormDati->UserName.left(width)));
}

TEST_F(Logs, OnlyFailuresAreLoggedForWorkThatIsUndone) {
  {
    UnitOfWork undone{Db()};
    LogRecordChange({.action = LogAction::New, .table = "A"});
    LogRecordChangeIB({.action = LogAction::New, .table = "B"});
    LogRecordChange({.action = LogAction::Failed, .table = "C"});
  }
  failStatements("UPDATE N_KLIENT");
  EXPECT_THROW(PostAndLog(data, {}), DatabaseError);
  EXPECT_THROW(DeleteAndLog({.table = "N_KLIENT", .key = 999}), Error);
  DeleteAndLog({.table = "N_KLIENT", .key = client});
  EXPECT_THAT(changeLog(), ElementsAre("E|C|0", "D|N_KLIENT|11"));
}

TEST_F(Logs, ALogThatCannotBeWrittenDoesNotStopTheSave) {
  failStatements("O_OPERACIJAS");
  data.set("GNOS", "Noliktava");
  PostAndLog(data, {});
  EXPECT_EQ(GetNotUseString("N_KLIENT", client, "GNOS"), "Noliktava");
}

TEST_F(Logs, ReportingAnErrorCommitsNoHalfDoneWork) {
  {
    UnitOfWork undone{Db()};
    Db().remove("N_KLIENT", client);
    EXPECT_EQ(GetNotUseString("N_KLIENT", client, "NAV_TADA"), "");
  }
  EXPECT_THAT(messages(),
              ElementsAre(Has("KĻŪDA FUNKCIJĀ :GetNotUseString PAZIŅOJUMS : Kļūda :\n")));
  EXPECT_THAT(stored("SELECT GNOS, PIETEICEJS, LOGA_NOS, E_MAIL FROM O_ERRORINFO"),
              ElementsAre("ERROR|ADMIN|GetNotUseString|NAV"));
  EXPECT_THAT(stored("SELECT GNOS FROM N_KLIENT WHERE ISN > 1"), ElementsAre("Cehs"));
}

TEST_F(Logs, ABrokenErrorLogIsReportedBeforeTheError) {
  failStatements("O_ERRORINFO");
  ShowError("F", "text");
  EXPECT_THAT(messages(), ElementsAre(Has("Procedūra : InsertErrorDB"), Has("PAZIŅOJUMS : text")));
}

}  // namespace
