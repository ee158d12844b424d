#pragma once

#include "common/main_form_dati.h"
#include "common/ui/color_box.h"
#include "platform/ui/bind.h"
#include "platform/ui/form.h"

/// One stage of the project stages: new, copied or edited.
class Tn_zq_stadijaEdit : public Form {
 public:
  explicit Tn_zq_stadijaEdit(QWidget* owner);

  /// On entry 0 for a new stage, a stage's key to edit it, or its negative key to copy it; on
  /// return the key of the saved or copied stage, and 0 when a new one was not saved.
  Key Isn = 0;

 private:
  void FormShow() override;
  void btSaveClick();

  Dataset N_ZQ_STADIJA{Db(), "N_ZQ_STADIJA"};

  QLineEdit* GNOS = New<QLineEdit>("GNOS");
  QLineEdit* KODS = New<QLineEdit>("KODS");
  ColorBox* cmbColor = New<ColorBox>("cmbColor");
  QPushButton* btSave = NewButton("btSave", "&Saglabāt", "save");
  QPushButton* BtClose = NewButton("BtClose", "Ai&zvērt", "close");
};

inline QPointer<Tn_zq_stadijaEdit> n_zq_stadijaEdit;
