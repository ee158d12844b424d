// The client list: opening it, and filtering it as the user types.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "clients/ui/client_list.h"
#include "support/shop_benchmark.h"

SHOP_BENCHMARK(clients) {
  QWidget owner;
  EnsureClientListForm(&owner);
  Tn_klientSaraksts& list = *n_klientSaraksts;
  figures["statements"] = CountStatements([&] { ShowAndPaint(list); });

  auto* box = list.findChild<QLineEdit*>("shKlienti");
  figures["ms"] = MedianMs([&] {
    box->clear();
    QKeyEvent key{QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"};
    QApplication::sendEvent(box, &key);
    list.grab();
  });
}
