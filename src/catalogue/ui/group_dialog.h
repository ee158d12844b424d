#pragma once

#include "common/main_form_dati.h"
#include "platform/ui/bind.h"
#include "platform/ui/form.h"

/// The name of a goods group and the group above it.
class Tn_prgrup : public Form {
 public:
  explicit Tn_prgrup(QWidget* owner);

  /// The group to edit, or 0 for a new one; after a save, the saved group's key.
  Key Isn = 0;

 protected:
  void FormShow() override;

 private:
  void SaglabatN_PRGRUPClick();

  Dataset N_PRGRUP{Db(), "N_PRGRUP"};

  QLineEdit* GNOS = New<QLineEdit>("GNOS");
  LookupBox* ISPARENT = New<LookupBox>("ISPARENT");
  QLineEdit* ISN = New<QLineEdit>("ISN");
  QLineEdit* IEVDAT = New<QLineEdit>("IEVDAT");
  QPushButton* SaglabatN_PRGRUP = NewButton("SaglabatN_PRGRUP", "&Saglabāt", "save");
  QPushButton* Atlikt = NewButton("Atlikt", "Ai&zvērt", "close");
};

inline QPointer<Tn_prgrup> n_prgrup;
