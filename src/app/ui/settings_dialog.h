#pragma once

#include "common/main_form_dati.h"
#include "platform/ui/bind.h"
#include "platform/ui/form.h"

/// The shop's working time and stock control. What was typed stays when the dialog is closed
/// without saving. A user with the right to open them alone sees them and cannot change them.
class TSysCon : public Form {
 public:
  explicit TSysCon(QWidget* owner);

 private:
  void FormShow() override;
  void SaglabatClick();

  Dataset N_ISI2{Db(), "N_ISI2"};

  QCheckBox* ZQ_ATLIK_KONTROLE =
      New<QCheckBox>("ZQ_ATLIK_KONTROLE", "Piešķirot darbu veikt preču atlikumu kontroli");
  QPlainTextEdit* ZQ_PARTRAUKUMI = New<QPlainTextEdit>("ZQ_PARTRAUKUMI");
  QPlainTextEdit* ZQ_SVETKI = New<QPlainTextEdit>("ZQ_SVETKI");
  TimeEdit* dtTimeKavets = New<TimeEdit>("dtTimeKavets");
  QLineEdit* ZQ_MEN_STUNDAS = New<QLineEdit>("ZQ_MEN_STUNDAS");
  QPushButton* Saglabat = NewButton("Saglabat", "&Saglabāt", "save");
  QPushButton* Aizvert = NewButton("Aizvert", "&Aizvērt", "close");
};

inline QPointer<TSysCon> SysCon;
