#include "clients/ui/client_list.h"
#include "common/rights.h"
#include "platform/db/database_error.h"
#include "platform/seat/settings.h"
#include "support/person.h"
#include "support/private_server.h"
#include "support/shop_test.h"

namespace {

/// One seat of the sample shop on a private server, which the test stops and starts again.
class LostServer : public SeatTest, public Person {
 protected:
  LostServer() {
    SaveServerAccount(PrivateServer::account());
    data_.emplace();
    data_->open(shop_);
    data_->MandatoryFieldColor = QColor{0xC0, 0xDC, 0xC0};
    LoadUserRights(kAdministrator);
    EnsureClientListForm(owner_.get());
    n_klientSaraksts->present();
    use(*n_klientSaraksts);
  }
  ~LostServer() override { owner_.reset(); }

  /// Opens the record of the client, and works in it.
  void inRecordOf(const QString& name, std::function<void()> steps) {
    clickRow("grdSaraksts", "Nosaukums", name);
    inNextDialog(std::move(steps));
    click("EditN_KLIENT");
  }

  /// What the server holds, through a connection of the test's own.
  QStringList stored(const QString& sql) {
    Connection books;
    books.open(shop_, PrivateServer::account());
    return RowTexts(books, sql);
  }

  PrivateServer server_;
  const QString shop_ = server_.pathOf(CopyShop(Shop::Sample, inFolder("shop")));
  std::optional<TMainFormDati> data_;
  std::unique_ptr<QWidget> owner_ = std::make_unique<QWidget>();
};

TEST_F(LostServer, TheSeatWorksAgainOnceTheServerIsBackAndLosesNothingTyped) {
  // The server goes away while a record is being typed: the save fails and the typing stays.
  inRecordOf("Bērziņa Ilze", [this] {
    type("edGNOS", "Bērziņa Ilze Anna");
    server_.kill();
    click("btSave");
    EXPECT_THAT(messages(), ElementsAre(Has(DatabaseError::kLostText)));
    server_.start();
    click("btSave");
  });
  EXPECT_THAT(stored("SELECT ISN FROM N_KLIENT WHERE GNOS = 'Bērziņa Ilze Anna'"),
              ElementsAre("102"));

  // It restarts between two actions, unknown to the seat: the next action simply works.
  server_.kill();
  server_.start();
  inRecordOf("Bērziņa Ilze Anna", [this] {
    type("TELEFONS", "29999999");
    click("btSave");
  });
  EXPECT_THAT(stored("SELECT TELEFONS FROM N_KLIENT WHERE ISN = 102"), ElementsAre("29999999"));
}

}  // namespace
