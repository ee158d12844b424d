#include "workers/ui/depart_edit.h"

#include "common/main_form_dati.h"
#include "platform/ui/layout.h"
#include "workers/stations.h"
#include "workers/tree_rows.h"

Tn_departEdit::Tn_departEdit(QWidget* owner) : Form(owner, "Stacijas dati", Kind::Dialog) {
  setWindowFlag(Qt::WindowMinimizeButtonHint);
  ISN->setEnabled(false);
  IEVDAT->setEnabled(false);
  setLayout(Column{
      Fields{{"Nosaukums", edGNOS}, {"Juridiskā adrese", ADRESE}, {"Izmērs", TIRDZNADR}},
      Row{Fields{{"Nodaļas iekšējais Nr", ISN}}, Fields{{"Izveidošanas datums :", IEVDAT}},
          BAZE_FLAG},
      Row{Stretch{}, BtSave, BtClose},
  });
  setMinimumWidth(488);

  Bind(edGNOS, N_DEPART, "GNOS");
  Bind(ADRESE, N_DEPART, "ADRESE");
  Bind(TIRDZNADR, N_DEPART, "TIRDZNADR");
  Bind(ISN, N_DEPART, "ISN");
  Bind(IEVDAT, N_DEPART, "IEVDAT", "dd.MM.yyyy");
  Bind(BAZE_FLAG, N_DEPART, "BAZE_FLAG");
  onClick(BtSave, &Tn_departEdit::SaglabatN_PRGRUPClick);
  onClick(BtClose, &Form::close);
}

void Tn_departEdit::FormShow() {
  N_DEPART.openRow(Isn);
  if (Isn != 0) {
    if (!N_DEPART.edit()) ThrowRowIsGone();
  } else {
    N_DEPART.append();
  }
  edGNOS->setFocus();
  Tint({edGNOS}, MainFormDati->MandatoryFieldColor);
}

void Tn_departEdit::SaglabatN_PRGRUPClick() {
  RequireTreeRight(kStationsRight, SaveRight, kStationsRows);
  Isn = SaveStation(N_DEPART);
  close();
}
