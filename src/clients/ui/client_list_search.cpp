// The client list's search: first among the listed clients, then in the database.

#include <QScopeGuard>

#include "clients/client_search.h"
#include "clients/ui/client_list.h"
#include "dialogs/ui/find_n_klient.h"
#include "platform/ui/messages.h"

namespace {

/// The width of the codes.
constexpr int kCodeWidth = 30;

std::function<bool(const Record&)> Equals(const QString& field, const QString& text) {
  return [field, text](const Record& row) {
    return row[field].toText().compare(text, Qt::CaseInsensitive) == 0;
  };
}

}  // namespace

void Tn_klientSaraksts::spMekletKlientuClick() {
  setContinueEnabled(false);
  TFindN_KLIENT& box = Ensure(FindN_KLIENT, this);
  box.showModal();
  const QString text = box.searchText();
  const int saved = MainSql.position();
  const auto focusGrid = qScopeGuard([this] { grdSaraksts->setFocus(); });

  if (MainSql.locateIf(Equals("IDKODS", text.left(kCodeWidth))) ||
      MainSql.locateIf(Equals("GNOS", text))) {
    return;
  }
  try {
    hits_ = ClientsWithNameContaining(text);
    bool found = showHit(0);
    if (!found) {
      hits_ = ClientsWithDetail(text);
      found = showHit(0);
    }
    if (found) {
      setContinueEnabled(true);
    } else {
      MainSql.moveTo(saved);
      showNotFound();
    }
  } catch (const Error& error) {
    ShowMessage("Meklēšanā kļūda :" + MessageOf(error));
  }
}

void Tn_klientSaraksts::spTurpinMeklClick() {
  setContinueEnabled(false);
  if (hits_.empty()) return;
  if (showHit(hit_ + 1)) {
    setContinueEnabled(true);
  } else {
    showNotFound();
  }
}

bool Tn_klientSaraksts::showHit(size_t from) {
  // A hit that the list leaves out is passed over.
  for (size_t step = 0; step < hits_.size(); ++step) {
    const size_t index = (from + step) % hits_.size();
    if (MainSql.locate(hits_[index])) {
      hit_ = index;
      return true;
    }
  }
  return false;
}

void Tn_klientSaraksts::setContinueEnabled(bool enabled) {
  spTurpinMekl->setEnabled(enabled);
  Turpintmekltklientu1->setEnabled(enabled);
}

void Tn_klientSaraksts::showNotFound() {
  ShowMessage(Burti->currentIndex() == 0 ? "Nav atrasts !!!" : "Nav atrasts tekošajā burtā !!!");
}
