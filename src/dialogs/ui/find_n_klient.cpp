#include "dialogs/ui/find_n_klient.h"

#include "platform/ui/layout.h"

TFindN_KLIENT::TFindN_KLIENT(QWidget* owner) : Form(owner, "Meklēšana", Kind::Dialog) {
  shMeklet->setToolTip(
      "Pievienojot * pirms artikula - meklēt pēc artikula pēdējām zīmēm, -- - Pēc 2. artikula "
      "pirmajām zīmēm");
  shMeklet->setMinimumWidth(260);
  setLayout(Row{Grow(shMeklet), btMeklet});
  setFixedSize(sizeHint());
  onClick(btMeklet, &Form::accept);
  on(shMeklet, &QLineEdit::returnPressed, &Form::accept);
}

void TFindN_KLIENT::FormActivate() {
  shMeklet->clear();
  shMeklet->setFocus();
}
