#pragma once

#include "common/main_form_dati.h"
#include "common/rights.h"
#include "platform/ui/bind.h"
#include "platform/ui/form.h"
#include "workers/ui/days_off_page.h"
#include "workers/ui/goods_list_page.h"

/// The record of a worker or a team. Set Isn to the row's key, or to 0 for a new row; after a save
/// it holds the saved row's key.
class Tn_agentsEdit : public Form {
 public:
  explicit Tn_agentsEdit(QWidget* owner);

  Key Isn = 0;
  /// What a save needs of the rights of workers and teams: to edit, or, for the row that New has
  /// just made, to add.
  Right SaveRight = Right::Edit;

 private:
  void FormShow() override;
  void SaglabatN_PRGRUPClick();
  void requireSaveRight() const;
  QWidget* tabAnketa();

  Dataset N_AGENTS{Db(), "N_AGENTS"};

  QTabWidget* pgLappuses = New<QTabWidget>("pgLappuses");
  QLineEdit* edGNOS = New<QLineEdit>("edGNOS");
  QLineEdit* VARDS_UZV = New<QLineEdit>("VARDS_UZV");
  QLineEdit* KODS = New<QLineEdit>("KODS");
  QLineEdit* MAIL = New<QLineEdit>("MAIL");
  QLineEdit* TELEFONS = New<QLineEdit>("TELEFONS");
  QLineEdit* TELEF_LINIJA = New<QLineEdit>("TELEF_LINIJA");
  LookupBox* ISMASINA = New<LookupBox>("ISMASINA");
  QLineEdit* BONUSA_PROC = New<QLineEdit>("BONUSA_PROC");
  QCheckBox* BLOKETS = New<QCheckBox>("BLOKETS", "Aģents bloķēts");
  QCheckBox* MANAGER = New<QCheckBox>("MANAGER", "Aģentu menedžeris");
  QCheckBox* NEPILA_LAIKA_DARB = New<QCheckBox>("NEPILA_LAIKA_DARB", "Nepilna laika darbinieks");
  QPushButton* btNodalas = NewButton("btNodalas", "Pieejamās nodaļas");
  QComboBox* AMATS = New<QComboBox>("AMATS");
  DateEdit* STRADA_NO = New<DateEdit>("STRADA_NO");
  QLineEdit* STUNDAS_LIKME = New<QLineEdit>("STUNDAS_LIKME");

  DaysOffPage* tabAiznemtLaiki = new DaysOffPage{N_AGENTS};
  GoodsListPage* tabInstrumenti = new GoodsListPage{GoodsListPage::Kind::Tools};
  GoodsListPage* tabDarbi = new GoodsListPage{GoodsListPage::Kind::Works};

  QPushButton* BtSave = NewButton("BtSave", "&Saglabāt", "save");
  QPushButton* BtClose = NewButton("BtClose", "Ai&zvērt", "close");
};

inline QPointer<Tn_agentsEdit> n_agentsEdit;
