#include "projects/ui/pasutijumi_filtrs.h"

#include "common/lookup.h"
#include "common/ui/stored_days.h"
#include "platform/seat/settings.h"
#include "platform/ui/layout.h"

namespace {

constexpr auto kSettings = "ZQ_PasutijumiFiltrs";

}  // namespace

TPasutijumiFiltrs::TPasutijumiFiltrs(QWidget* owner)
    : Form(owner, "Pasūtījumu atlase", Kind::Dialog) {
  setLayout(Column{
      Fields{
          {"Projekta datumi", Row{DatumsNo, "-", DatumsLidz, Stretch{}}},
          {"Numurs", Numurs},
          {"Klients :", Row{Grow(cmbKlients), CheckKlienti}},
          {"Projekta stadijas:", Row{Grow(cmbStadija), chkVisasStadijas}},
      },
      Row{Stretch{}, btAtlasit},
  });
  onClick(btAtlasit, &Form::close);

  const Settings stored{kSettings};
  LoadDay(stored, DatumsNo, MakeDay(1999, 6, 21));
  LoadDay(stored, DatumsLidz, MakeDay(3000, 6, 21));
  Numurs->setText(stored.text("Numurs"));
  cmbKlients->setKey(stored.integer("Klients").value_or(0));
  cmbStadija->setKey(stored.integer("Isstadija").value_or(0));
}

TPasutijumiFiltrs::~TPasutijumiFiltrs() {
  Settings stored{kSettings};
  SaveDays(stored, {DatumsNo, DatumsLidz});
  stored.setText("Numurs", Numurs->text());
  stored.setInteger("Klients", cmbKlients->key());
  stored.setInteger("Isstadija", cmbStadija->key());
}

void TPasutijumiFiltrs::FormShow() {
  // Read at each showing, so that a client or a stage added meanwhile is offered.
  if (cmbKlients->count() == 0) Numurs->setMaxLength(ColumnWidth("O_ZQ_PASUT_HD", "NUMURS"));
  cmbKlients->fill(Db().rows("SELECT ISN, GNOS FROM N_KLIENT ORDER BY N_KLIENT.GNOS COLLATE LV"));
  cmbStadija->fill(
      Db().rows("SELECT ISN, GNOS FROM N_ZQ_STADIJA ORDER BY N_ZQ_STADIJA.GNOS COLLATE LV"));
}

ProjectSelection TPasutijumiFiltrs::selection() const {
  return {.from = DatumsNo->day(),
          .to = DatumsLidz->day(),
          .number = Numurs->text(),
          .client = cmbKlients->key(),
          .allClients = CheckKlienti->isChecked(),
          .stage = cmbStadija->key(),
          .allStages = chkVisasStadijas->isChecked()};
}
