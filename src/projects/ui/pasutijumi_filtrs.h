#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/form.h"
#include "projects/pasutijumi_dati.h"

/// Which projects the projects window lists. The choice outlives the program, but for the two
/// "Visi" boxes; closing the dialog in any way applies it.
class TPasutijumiFiltrs : public Form {
 public:
  explicit TPasutijumiFiltrs(QWidget* owner);
  ~TPasutijumiFiltrs() override;

  ProjectSelection selection() const;

 private:
  void FormShow() override;

  DateEdit* DatumsNo = New<DateEdit>("DatumsNo");
  DateEdit* DatumsLidz = New<DateEdit>("DatumsLidz");
  QLineEdit* Numurs = New<QLineEdit>("Numurs");
  LookupBox* cmbKlients = New<LookupBox>("cmbKlients");
  QCheckBox* CheckKlienti = New<QCheckBox>("CheckKlienti", "Visi");
  LookupBox* cmbStadija = New<LookupBox>("cmbStadija");
  QCheckBox* chkVisasStadijas = New<QCheckBox>("chkVisasStadijas", "Visi");
  QPushButton* btAtlasit = NewButton("btAtlasit", "Atlasīt", "filter");
};

inline QPointer<TPasutijumiFiltrs> PasutijumiFiltrs;
