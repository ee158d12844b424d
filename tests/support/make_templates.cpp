// Makes the databases that the tests copy.

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <iostream>

#include "common/main_form_dati.h"
#include "platform/seat/clock.h"
#include "setup/new_database.h"
#include "test_day.h"

namespace {

/// The changes that turn a new database into one of another program's.
enum class Schema { Ours, Inventory };

void Make(const QString& path, Encoding encoding, bool withSample, Schema schema = Schema::Ours) {
  {
    TMainFormDati data;
    CreateShopDatabase(path, encoding);
    if (schema == Schema::Inventory) RunScript(Db(), "inventory_schema");
    if (withSample) LoadSampleShop();
  }
  // A test's copy need not survive a power cut.
  if (QProcess::execute("gfix", {"-user", "SYSDBA", "-write", "async", path}) != 0) {
    throw Error{"gfix failed"};
  }
}

}  // namespace

int main(int argc, char** argv) try {
  const QCoreApplication application{argc, argv};
  const QString folder = QCoreApplication::arguments().at(1);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  const QTemporaryDir locks;
  qputenv("FIREBIRD_LOCK", locks.path().toLocal8Bit());
  SetClock(kTestMorning);
  Make(folder + "/DB/empty.gdb", Encoding::Utf8, false);
  Make(folder + "/DB/sample.gdb", Encoding::Utf8, true);
  Make(folder + "/DB/win1257.gdb", Encoding::Win1257, false);
  // In a folder of its own, for its second database is the inventory product's too.
  Make(folder + "/inventory/DB/sample.gdb", Encoding::Win1257, true, Schema::Inventory);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
