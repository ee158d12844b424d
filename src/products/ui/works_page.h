#pragma once

#include "common/ui/record_editor.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "products/produkti_dati.h"

/// The page "Darbi": the works of the current product, in the order in which they are to be done,
/// and the current work's fields, with its predecessors, its control state and its wait after
/// acceptance.
class WorksPage : public Panel {
 public:
  explicit WorksPage(TProduktiDati& data);

  /// Rebuilds the list of the current product's works, on the work with the key if it is listed.
  void CreateO_DARBI_SQL(Key key) { editor_.rebuild(key); }
  RecordEditor& editor() { return editor_; }
  Grid* grid() const { return grdZQ_O_DARBI; }

  /// Offers the workers anew, lists the works again on the one with the key, and turns to the list.
  void tbDarbiShow(Key key);

 private:
  RecordEditor::Setup setup();
  Key product() const { return data_.O_ZQ_PRODUKTS.key(); }
  void check();
  void btDarbsClick();
  void btDaritPecClick();
  void btAtjaunotSecibuClick();

  TProduktiDati& data_;
  Dataset& O_ZQ_DARBI;

  QPushButton* btNewDarbi = NewButton("btNewDarbi", "J&auns", "add");
  QPushButton* btEditDarbi = NewButton("btEditDarbi", "La&bot", "edit");
  QPushButton* btDeleteDarbi = NewButton("btDeleteDarbi", "D&zēst", "delete");
  QPushButton* btSaveDarbi = NewButton("btSaveDarbi", "&Saglabāt", "save");
  QPushButton* btAtjaunotSecibu = NewButton("btAtjaunotSecibu", "Atjaunot secību", "refresh");

  QPushButton* btDarbs = NewButton("btDarbs", "Darbs");
  QLabel* DARBS = New<QLabel>("DARBS");
  QPushButton* btDaritPec = NewButton("btDaritPec", "Darīt pēc saraksts");
  QLineEdit* DARBINIEKU_SK = New<QLineEdit>("DARBINIEKU_SK");
  QLineEdit* STUNDU_SK = New<QLineEdit>("STUNDU_SK");
  QLabel* Cilvekstundas = New<QLabel>("Cilvekstundas");
  QLineEdit* NETO_SUMMA = New<QLineEdit>("NETO_SUMMA");
  QLineEdit* IIN_SUMMA = New<QLineEdit>("IIN_SUMMA");
  QLineEdit* VSOI_SUMMA = New<QLineEdit>("VSOI_SUMMA");
  QLineEdit* KOP_DARBASP_IZM = New<QLineEdit>("KOP_DARBASP_IZM");
  QLineEdit* KOP_MATERIALI_IZM = New<QLineEdit>("KOP_MATERIALI_IZM");
  QLineEdit* KOP_DARB_IZM = New<QLineEdit>("KOP_DARB_IZM");
  QLineEdit* MERIERICE = New<QLineEdit>("MERIERICE");
  LookupBox* ISDARBINIEKS = New<LookupBox>("ISDARBINIEKS");
  RadioGroup* KOMANDA_INDIVID =
      New<RadioGroup>("KOMANDA_INDIVID", "Darbu veic :", QStringList{"Komandā", "Individuāli"});
  QCheckBox* DALEJA_KOMANDA = New<QCheckBox>("DALEJA_KOMANDA", "Pieļaujama daļēja komanda");
  RadioGroup* KONTROLE;
  QPlainTextEdit* PIEZIMES = New<QPlainTextEdit>("PIEZIMES");
  TimeEdit* dtStarplaiks = New<TimeEdit>("dtStarplaiks");
  RadioGroup* STARPLAIKS_FLAG = New<RadioGroup>(
      "STARPLAIKS_FLAG",
      "Starplaiks :", QStringList{"Atļaut piešķirt darbu ātrāk", "Neatļaut piešķirt darbu ātrāk"});
  QCheckBox* NEPIESKIRT_DARBU = New<QCheckBox>("NEPIESKIRT_DARBU", "Nepiešķirt darbu");
  Grid* grdZQ_O_DARBI = New<Grid>("grdZQ_O_DARBI");

  RecordEditor editor_;
};
