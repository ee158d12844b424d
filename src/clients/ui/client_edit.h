#pragma once

#include "common/main_form_dati.h"
#include "common/ui/color_box.h"
#include "platform/ui/bind.h"
#include "platform/ui/form.h"

/// The bank box reads the banks again each time it opens, since the inventory product adds them.
class BankBox : public LookupBox {
 public:
  void showPopup() override;
};

/// A client's requisites. The caller sets Isn, shows the dialog modally, and after a save finds
/// the saved client's key in Isn.
class Tn_klientEdit : public Form {
 public:
  explicit Tn_klientEdit(QWidget* owner);

  /// 0 a new client, a key that client, minus a key a new client copied from that one.
  Key Isn = 0;

 private:
  void FormShow() override;
  void FormClose() override;
  void btSaveClick();
  void btNextCodeClick();
  void IDKODSExit();
  /// Writes a colour box's choice into its column, unless it is what the column reads already.
  void storeColor(const ColorBox* box, const QString& field);

  Dataset EditN_KLIENT{Db(), "N_KLIENT"};
  bool EditRight = false;
  bool NewRight = false;

  QTabWidget* PageControl1 = New<QTabWidget>("PageControl1");
  QLineEdit* edGNOS = New<QLineEdit>("edGNOS");
  QLineEdit* IDKODS = New<QLineEdit>("IDKODS");
  QPushButton* btNextCode = NewButton("btNextCode", "Nāk.kodu");
  QLineEdit* REGNR = New<QLineEdit>("REGNR");
  QLineEdit* PVNKODS = New<QLineEdit>("PVNKODS");
  QLineEdit* MAKSATAJS = New<QLineEdit>("MAKSATAJS");
  QLineEdit* MAKSAT_REGNR = New<QLineEdit>("MAKSAT_REGNR");
  BankBox* cmbBanka = New<BankBox>("cmbBanka");
  QPushButton* btDelBanka = NewButton("btDelBanka", {}, "delete");
  QLineEdit* KONTS = New<QLineEdit>("KONTS");
  LookupBox* ISAPMAKSVEIDS = New<LookupBox>("ISAPMAKSVEIDS");
  QCheckBox* CheckPIEGADAT = New<QCheckBox>("CheckPIEGADAT", "Piegādātājs");
  QCheckBox* CheckPIRCEJS = New<QCheckBox>("CheckPIRCEJS", "Pircējs");
  QCheckBox* CheckPERSONA = New<QCheckBox>("CheckPERSONA", "Privāt Persona / PVN nemaksātājs");
  QCheckBox* CheckARZEMPIEG = New<QCheckBox>("CheckARZEMPIEG", "Ārzemju piegādātājs/pircējs");
  QCheckBox* ES_KLIENTS = New<QCheckBox>("ES_KLIENTS", "ES darījumi");
  QLineEdit* PASTINDEKS = New<QLineEdit>("PASTINDEKS");
  QLineEdit* TELEFONS = New<QLineEdit>("TELEFONS");
  QLineEdit* MOBTELEFONS = New<QLineEdit>("MOBTELEFONS");
  QLineEdit* FAKSS = New<QLineEdit>("FAKSS");
  QLineEdit* ADRESE = New<QLineEdit>("ADRESE");
  QLineEdit* ADRESE2 = New<QLineEdit>("ADRESE2");
  QLineEdit* UZGLVIETA = New<QLineEdit>("UZGLVIETA");
  QComboBox* PILSETA = New<QComboBox>("PILSETA");
  QLineEdit* VALSTS = New<QLineEdit>("VALSTS");
  QLineEdit* VALSTS_KODS = New<QLineEdit>("VALSTS_KODS");
  QLineEdit* SANEMPERSONA = New<QLineEdit>("SANEMPERSONA");
  QLineEdit* KLKOMENT = New<QLineEdit>("KLKOMENT");
  QComboBox* VALODA = New<QComboBox>("VALODA");
  ColorBox* cmbColor = New<ColorBox>("cmbColor");
  ColorBox* cmbColorIepC = New<ColorBox>("cmbColorIepC");
  QLineEdit* ISN = New<QLineEdit>("ISN");
  QPushButton* btSave = NewButton("btSave", "&Saglabāt", "save");
  QPushButton* BtClose = NewButton("BtClose", "&Aizvērt", "close");
};

inline QPointer<Tn_klientEdit> n_klientEdit;

/// Makes the record dialog, unless it exists.
void EnsureClientRecordForm(QWidget* owner);
