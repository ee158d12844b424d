#pragma once

#include "projects/ui/pasutijumi.h"
#include "support/window_test.h"

/// The sample shop's projects window. Its projects, by key: 101 "P-101" dated 02.01.2026, stage
/// "Nodots"; 102 "P-102", 06.02.2026, "Ražošana"; 103 "P-103", 26.02.2026, "Ražošana"; 104
/// "P-104", 13.03.2026, "Projektēšana". Each has products, one note and four specification rows.
class ProjectsWindow : public WindowTest {
 protected:
  ProjectsWindow() : WindowTest(Shop::Sample) {}

  TPasutijumi& open() { return use(Ensure(Pasutijumi, owner())); }
  /// Ends the program and opens the window in a new one.
  TPasutijumi& restart() {
    endProgram();
    return open();
  }

  QStringList numbers() { return column("grdZQ_O_PASUT_HD", "Numurs"); }

  /// A project of the sample shop's first client, with no products.
  Key project(const QString& number, const QString& date = "10.03.2026") {
    return insert("O_ZQ_PASUT_HD", {{"ISKLIENT", 101},
                                    {"ISSTADIJA", 101},
                                    {"DATUMS", At(date)},
                                    {"NUMURS", number},
                                    {"GNOS", "Dārza nojume"}});
  }
};
