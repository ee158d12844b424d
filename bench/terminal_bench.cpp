// A card at the terminal, on the large shop's 10,000 open works: for a worker whose only match
// is the last of the candidates, so that every one before it is passed over.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <iostream>

#include "shopfloor/ui/worker_terminal.h"
#include "support/shop_benchmark.h"

namespace {

constexpr Key kLateWorker = 2001;

/// Assigns the last of the works that the terminal could offer to a new worker without skills.
void MakeLateWorker() {
  Db().insert("N_AGENTS", {{"ISN", kLateWorker},
                           {"ISPARENT", 0},
                           {"GNOS", "Žanis Vēlais"},
                           {"KODS", QString::number(kLateWorker)}});
  Db().execute(
      "UPDATE O_ZQ_DARBI SET ISDARBINIEKS = :ISDARBINIEKS WHERE ISN = (SELECT FIRST 1 D.ISN "
      "FROM O_ZQ_DARBI D JOIN O_ZQ_PRODUKTS P ON D.ISZQPRODUKTS = P.ISN "
      "WHERE P.STATUSS = 1 AND COALESCE(P.VAR_DARBU, 0) = 1 AND COALESCE(D.KONTROLE, 0) <> 3 "
      "AND D.ISPARENT_LIST IS NULL AND NOT EXISTS "
      "(SELECT T.ISN FROM O_ZQ_TIME T WHERE T.ISZQDARBI = D.ISN) "
      "ORDER BY P.TERMINS DESC, D.ISPARENT DESC, D.ISDARBINIEKS DESC)",
      {{"ISDARBINIEKS", kLateWorker}});
}

void Type(QWidget* edit, Qt::Key key, const QString& text) {
  QKeyEvent press{QEvent::KeyPress, key, Qt::NoModifier, text};
  QApplication::sendEvent(edit, &press);
}

}  // namespace

SHOP_BENCHMARK(terminal) {
  MakeLateWorker();
  TDarbinekuEkrans terminal{nullptr};
  ShowAndPaint(terminal);
  auto* card = terminal.findChild<QLineEdit*>("edKods");
  const auto swipe = [&] {
    for (const QChar digit : QString::number(kLateWorker)) {
      Type(card, static_cast<Qt::Key>(digit.unicode()), digit);
    }
    Type(card, Qt::Key_Return, "\r");
  };
  figures["statements"] = CountStatements(swipe);
  figures["ms"] = MedianMs(swipe);
  const auto* offered = terminal.findChild<QLineEdit*>("edDarbs");
  if (offered->text().isEmpty()) std::cerr << "terminal: no work was offered\n";
}
