#pragma once

#include <QListWidget>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

/// The works after which the current work of the products window is to be done: the product's
/// other works, ticked where the work's predecessor list names them. Closed by its button while the
/// work is being edited, it writes the ticked works, in the list's order, into the work's
/// predecessor list and its order number; the work is saved with the works page. A work that waits
/// for the current one, directly or through others, is not offered.
class TDaritPecList : public Form {
 public:
  explicit TDaritPecList(QWidget* owner);

 private:
  void FormActivate() override;
  void BtCloseClick();

  QListWidget* chkDarbiList = New<QListWidget>("chkDarbiList");
  QPushButton* BtClose = NewButton("BtClose", "Ai&zvērt", "close");
};

inline QPointer<TDaritPecList> DaritPecList;
