#include <QListWidget>

#include "dialogs/ui/brow_field_sel.h"
#include "platform/seat/settings.h"
#include "platform/ui/grid.h"
#include "platform/ui/layout.h"
#include "support/window_test.h"

namespace {

class ClientList : public Form {
 public:
  explicit ClientList(QWidget* owner) : Form(owner, "Klienti") {
    setLayout(Column{grdSaraksts});
    clients.open("SELECT ISN, GNOS, IDKODS, PILSETA, TELEFONS FROM N_KLIENT");
    grdSaraksts->setColumns(clients, {{"ISN", "Nr"},
                                      {"GNOS", "Nosaukums"},
                                      {"IDKODS", "Kods"},
                                      {"PILSETA", "Pilsēta"},
                                      {"TELEFONS", "Telefons"}});
  }

  Dataset clients{Db()};
  Grid* grdSaraksts = New<Grid>("grdSaraksts");
};

class ColumnChooser : public WindowTest {
 protected:
  ColumnChooser() : WindowTest(Shop::Sample) {}

  /// Shows the chooser over the client list's grid, and returns which of its columns are ticked.
  QStringList openChooser(const std::function<void()>& steps = [] {}) {
    TBrowFieldSel& chooser = Ensure(BrowFieldSel, &list);
    chooser.RegistrySubkey = "\\Klienti";
    chooser.RegistryValueName = "SelLaukuRinda";
    chooser.TargetGrid = list.grdSaraksts;
    QStringList ticked;
    inNextDialog([&] {
      const auto& fields = control<QListWidget>("lbLauki");
      for (int row = 0; row < fields.count(); ++row) {
        const QListWidgetItem* item = fields.item(row);
        ticked << item->text() + (item->checkState() == Qt::Checked ? " +" : " -");
      }
      steps();
    });
    chooser.showModal();
    return ticked;
  }

  static QString stored() { return Settings{"Klienti"}.text("SelLaukuRinda"); }

  ClientList& list = use(*new ClientList{owner()});
};

TEST_F(ColumnChooser, OffersAllButTheFirstTwoColumnsAndStoresTheTickedOnes) {
  EXPECT_THAT(openChooser(), ElementsAre("Kods -", "Pilsēta -", "Telefons -"));
  EXPECT_FALSE(Settings{"Klienti"}.names().isEmpty());  // a missing key is made at the close
  EXPECT_EQ(stored(), "");

  // A name that merely contains the field's name ticks nothing.
  Settings{"Klienti"}.setText("SelLaukuRinda", "|TELEFONS||PILSETA2|");
  const QStringList shown = openChooser([this] {
    snap();
    choose("lbLauki", "Kods");
    press(Qt::Key_Space);
    choose("lbLauki", "Telefons");
    press(Qt::Key_Space);
    click("btAizvert");
  });
  EXPECT_THAT(shown, ElementsAre("Kods -", "Pilsēta -", "Telefons +"));
  EXPECT_EQ(stored(), "|IDKODS|");
  EXPECT_THAT(openChooser(), ElementsAre("Kods +", "Pilsēta -", "Telefons -"));
}

}  // namespace
