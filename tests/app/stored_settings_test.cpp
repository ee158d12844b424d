#include <QSettings>

#include "app/ui/main_form.h"
#include "app/ui/start_form.h"
#include "platform/ui/grid.h"
#include "support/window_test.h"

namespace {

/// The entries of the main menu that open a window.
const QStringList kWindows{"Darbimateriliproduktispecifikcijas1",
                           "ProjektuStadijas1",
                           "Projekti1",
                           "Darbiniekudarbaekrns1",
                           "Darbukontrole1",
                           "Laikaieraksti1",
                           "Klienti1",
                           "Darbinieki1",
                           "Stacijas1",
                           "mStandartizetasAtskaites",
                           "Darbiniekuproduktivittessaldzinana1",
                           "Dienasatskaiteuzemail1",
                           "Sistmasiestdana1",
                           "Darbuplnaprrins1"};

class StoredSettings : public WindowTest {
 protected:
  StoredSettings() : WindowTest(Shop::Sample) {}
  ~StoredSettings() override { quit(); }

  void openEveryWindow() {
    use(Ensure(MainForm, "PARAUGS"));
    for (const QString& entry : kWindows) {
      use(*MainForm);
      click(entry);
    }
  }
  /// The grids that show no column.
  QStringList gridsWithoutColumns() const {
    QStringList grids;
    for (const Grid* grid : MainForm->findChildren<Grid*>()) {
      if (grid->model() && grid->model()->columnCount() == 0) grids << grid->objectName();
    }
    return grids;
  }
  /// Closing the windows stores their layouts and choices.
  void quit() {
    delete MainForm;
    delete StartForm;
    endProgram();
  }
};

TEST_F(StoredSettings, GarbageInEveryStoredValueLeavesEveryWindowUsable) {
  openEveryWindow();
  quit();
  QSettings store{"KORVALD", "Tolmexa-A"};
  QStringList keys = store.allKeys();
  ASSERT_GT(keys.size(), 20);
  keys << "Setup/NotMaximize"
       << "GridSetup/grdKlasifikators";

  for (const QString garbage : {"", "-1", "2147483648", "1e308", "x'\"|Ж\n", "[{\"field\":1}]",
                                "[{\"field\":\"GNOS\",\"width\":99999999}]"}) {
    SCOPED_TRACE(garbage.toStdString());
    for (const QString& key : keys) store.setValue(key, garbage);
    store.sync();
    openEveryWindow();
    EXPECT_THAT(gridsWithoutColumns(), IsEmpty());
    EXPECT_TRUE(MainForm->isVisible());
    quit();
  }
}

}  // namespace
