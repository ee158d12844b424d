#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/ui/application.h"
#include "support/folders.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // Outlives the database engine, which is unloaded only when the process ends.
  static const QTemporaryDir scratch;
  qputenv("FIREBIRD_LOCK", scratch.path().toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM",
          "offscreen:configfile=" + InSourceFolder("tests/support/screen.json").toLocal8Bit());
  const Application application{argc, argv};
  return RUN_ALL_TESTS();
}
