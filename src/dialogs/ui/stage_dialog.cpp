#include "dialogs/ui/stage_dialog.h"

#include "dialogs/stages.h"
#include "platform/ui/layout.h"

Tn_zq_stadijaEdit::Tn_zq_stadijaEdit(QWidget* owner)
    : Form(owner, "Dati par projekta stadiju", Kind::Dialog) {
  GNOS->setMinimumWidth(340);
  setLayout(Column{
      Fields{
          {"Nosaukums", GNOS}, {"Kods", Row{Grow(KODS), Grow(Stretch{}, 2)}}, {"Krāsa", cmbColor}},
      Row{Stretch{}, btSave, BtClose},
  });
  setFixedSize(sizeHint());
  Bind(GNOS, N_ZQ_STADIJA, "GNOS");
  Bind(KODS, N_ZQ_STADIJA, "KODS");
  // Only a colour that the user chooses is written, so a save undoes no other seat's choice.
  on(cmbColor, &QComboBox::activated, [this] { N_ZQ_STADIJA.set("COLOR", cmbColor->color()); });
  onClick(btSave, &Tn_zq_stadijaEdit::btSaveClick);
  onClick(BtClose, &Form::close);
}

void Tn_zq_stadijaEdit::FormShow() {
  if (Isn < 0) Isn = CopyStage(-Isn);
  N_ZQ_STADIJA.openRow(Isn);
  if (Isn == 0) {
    N_ZQ_STADIJA.append();
  } else if (!N_ZQ_STADIJA.edit()) {
    ThrowRowIsGone();
  }
  cmbColor->setColor(N_ZQ_STADIJA["COLOR"].toInt());
  Tint({GNOS}, MainFormDati->MandatoryFieldColor);
  GNOS->setFocus();
}

void Tn_zq_stadijaEdit::btSaveClick() {
  Isn = SaveStage(N_ZQ_STADIJA);
  accept();
}
