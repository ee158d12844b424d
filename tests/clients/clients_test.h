#pragma once

#include "clients/ui/client_list.h"
#include "platform/ui/grid.h"
#include "support/window_test.h"

/// The sample shop's client list, open in front of a person. Its clients are the buyers 101
/// "Āraišu sēta, SIA", 102 "Bērziņa Ilze", 103 "Čiekuru nami, SIA" and 104 "Šķūņu būve, SIA", and
/// the suppliers 111 to 113; each has its key as its code.
class Clients : public WindowTest {
 protected:
  Clients() : WindowTest(Shop::Sample) {}

  /// As the main menu calls the list up.
  Tn_klientSaraksts& openList() {
    EnsureClientListForm(owner());
    n_klientSaraksts->present();
    return use(*n_klientSaraksts);
  }

  QStringList names() { return column("grdSaraksts", "Nosaukums"); }
  Grid& grid() { return control<Grid>("grdSaraksts"); }
  /// The name of the list's current client.
  QString current() { return (*grid().dataset())["GNOS"].toText(); }
  void goTo(const QString& name) { clickRow("grdSaraksts", "Nosaukums", name); }
};
