#include <QSettings>

#include "app/ui/main_form.h"
#include "app/ui/start_form.h"
#include "platform/seat/settings.h"
#include "support/window_test.h"

namespace {

/// Every window that the main menu opens, each opened once.
const QStringList kEntries{"Darbimateriliproduktispecifikcijas1",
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

  void openEverything() {
    use(Ensure(MainForm, "PARAUGS"));
    for (const QString& entry : kEntries) {
      SCOPED_TRACE(entry.toStdString());
      use(*MainForm);
      click(entry);
    }
  }
  void quit() {
    delete MainForm;
    delete StartForm;
    endProgram();
  }
};

TEST_F(StoredSettings, Probe) {
  openEverything();
  quit();
  QSettings all{"KORVALD", "Tolmexa-A"};
  const QStringList keys = all.allKeys();
  for (const QString& key : keys)
    std::cerr << key.toStdString() << " = " << all.value(key).toString().toStdString() << "\n";
  for (const QString& garbage : {QString{}, QString{"-1"}, QString{"2147483648"}, QString{"x'\"|Ж"},
                                 QString{"[{"}, QString{"99999999999999999999"}}) {
    std::cerr << "GARBAGE " << garbage.toStdString() << "\n";
    for (const QString& key : keys) {
      if (key.startsWith("Bazes") || key.startsWith("SarGen")) continue;
      all.setValue(key, garbage);
    }
    all.sync();
    openEverything();
    for (const QString& m : messages()) std::cerr << "MSG " << m.toStdString() << "\n";
    quit();
  }
}

}  // namespace
