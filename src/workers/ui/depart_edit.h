#pragma once

#include "common/main_form_dati.h"
#include "common/rights.h"
#include "platform/ui/bind.h"
#include "platform/ui/form.h"

/// The record of a station. Set Isn to the row's key, or to 0 for a new row; after a save it holds
/// the saved row's key.
class Tn_departEdit : public Form {
 public:
  explicit Tn_departEdit(QWidget* owner);

  Key Isn = 0;
  /// What a save needs of the rights of stations: to edit, or, for the row that New has just
  /// made, to add.
  Right SaveRight = Right::Edit;

 private:
  void FormShow() override;
  void SaglabatN_PRGRUPClick();

  Dataset N_DEPART{Db(), "N_DEPART"};

  QLineEdit* edGNOS = New<QLineEdit>("edGNOS");
  QLineEdit* ADRESE = New<QLineEdit>("ADRESE");
  QLineEdit* TIRDZNADR = New<QLineEdit>("TIRDZNADR");
  QPushButton* BtSave = NewButton("BtSave", "&Saglabāt", "save");
  QPushButton* BtClose = NewButton("BtClose", "Ai&zvērt", "close");
  QLineEdit* ISN = New<QLineEdit>("ISN");
  QLineEdit* IEVDAT = New<QLineEdit>("IEVDAT");
  QCheckBox* BAZE_FLAG = New<QCheckBox>("BAZE_FLAG", "Nodaļa ir bāze");
};

inline QPointer<Tn_departEdit> n_departEdit;
