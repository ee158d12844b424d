#include "clients/ui/client_list.h"
#include "dialogs/ui/list_window.h"
#include "platform/db/unit_of_work.h"
#include "support/window_test.h"

namespace {

/// Two seats of the sample shop: this one at its windows, and another that holds a row.
class SeatConflicts : public WindowTest {
 protected:
  SeatConflicts() : WindowTest(Shop::Sample) {}

  /// The other seat changes the row and keeps it until release().
  void hold(const QString& sql) {
    held_.emplace(otherSeat());
    otherSeat().execute(sql);
  }
  void release() { held_.reset(); }

 private:
  std::optional<UnitOfWork> held_;
};

TEST_F(SeatConflicts, ARowThatAnotherSeatChangesIsToldInLatvianAndSavedOnceItIsFree) {
  struct Case {
    const char* held;
    std::function<void()> open;
    const char* edit;
    const char* field;
    const char* shown;
    const char* saved;
  };
  const Case cases[]{
      {"UPDATE N_ZQ_STADIJA SET KODS = '9' WHERE ISN = 104",
       [this] {
         EnsureKlasifikatorsForm(owner(), "!C");
         Klasifikators->TableName = "N_ZQ_STADIJA";
         use(*Klasifikators);
         clickRow("grdKlasifikators", "Nosaukums", "Nodots");
       },
       "btLabot", "GNOS", "", "SELECT GNOS, KODS FROM N_ZQ_STADIJA WHERE ISN = 104"},
      {"UPDATE N_KLIENT SET TELEFONS = '29999999' WHERE ISN = 102",
       [this] {
         EnsureClientListForm(owner());
         n_klientSaraksts->present();
         use(*n_klientSaraksts);
         clickRow("grdSaraksts", "Nosaukums", "Bērziņa Ilze");
       },
       "EditN_KLIENT", "edGNOS", "Korekti saglabāt neizdevās !!!\n",
       "SELECT GNOS, TELEFONS FROM N_KLIENT WHERE ISN = 102"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    hold(c.held);
    c.open();
    inNextDialog([&] {
      type(c.field, "Jaunais nosaukums");
      click("btSave");
      EXPECT_THAT(messages(), ElementsAre(QString{c.shown} + DatabaseError::kConflictText));
      release();
      click("btSave");  // what was typed is still there
    });
    click(c.edit);
    EXPECT_THAT(stored(c.saved), ElementsAre(Has("Jaunais nosaukums|")));
  }
  // Where the box has only our words, the server's are kept in the error log.
  EXPECT_THAT(stored("SELECT LOGA_NOS, PIEZIMES FROM O_ERRORINFO"),
              ElementsAre(testing::AllOf(Has("Dati par projekta stadiju|"),
                                         Has("update conflicts with concurrent update"))));
}

}  // namespace
