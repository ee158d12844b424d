#include "catalogue/ui/group_dialog.h"

#include "catalogue/groups.h"
#include "common/rights.h"
#include "platform/ui/layout.h"

namespace {
constexpr auto kTopLevel = "(pirmais līmenis)";
}

Tn_prgrup::Tn_prgrup(QWidget* owner) : Form(owner, "Preču grupas dati", Kind::Dialog) {
  GNOS->setMinimumWidth(320);
  ISN->setEnabled(false);
  IEVDAT->setEnabled(false);
  setLayout(Column{
      Fields{{"Nosaukums", GNOS},
             {"Augstākā grupa", ISPARENT},
             {"Grupas iekšējais Nr", ISN},
             {"Izveidošanas datums :", IEVDAT}},
      Row{Stretch{}, SaglabatN_PRGRUP, Atlikt},
  });
  Bind(GNOS, N_PRGRUP, "GNOS");
  Bind(ISPARENT, N_PRGRUP, "ISPARENT");
  Bind(ISN, N_PRGRUP, "ISN");
  Bind(IEVDAT, N_PRGRUP, "IEVDAT", "dd.MM.yyyy");
  onClick(SaglabatN_PRGRUP, &Tn_prgrup::SaglabatN_PRGRUPClick);
  onClick(Atlikt, &Form::close);
}

void Tn_prgrup::FormShow() {
  ISPARENT->fill(PossibleParentGroups(Isn));
  ISPARENT->insertItem(0, kTopLevel, 0);
  N_PRGRUP.openRow(Isn);
  if (Isn == 0) {
    N_PRGRUP.append();
    N_PRGRUP.set("ISPARENT", 0);
  } else if (!N_PRGRUP.edit()) {
    ThrowRowIsGone();
  }
  Tint({GNOS}, MainFormDati->MandatoryFieldColor);
  GNOS->setFocus();
}

void Tn_prgrup::SaglabatN_PRGRUPClick() {
  if (Isn == 0) {
    RequireUserRight(kCatalogueRight, Right::Add, kNoRightToAddGroups);
  } else {
    RequireUserRight(kCatalogueRight, Right::Edit, kNoRightToEditGroups);
  }
  Isn = SaveGoodsGroup(N_PRGRUP);
  accept();
}
