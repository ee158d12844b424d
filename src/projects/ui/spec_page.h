#pragma once

#include "common/ui/record_editor.h"
#include "platform/ui/controls.h"
#include "projects/pasutijumi_dati.h"

/// The page "Specifikācija" of the projects window: which catalogue items go where into which
/// product of the current project, in what quantity and from which supplier.
class SpecPage : public Panel {
 public:
  explicit SpecPage(TPasutijumiDati& data);

  void CreateO_ZQ_SPEC_SQL(Key key) { editor_.rebuild(key); }
  RecordEditor& editor() { return editor_; }
  Grid* grid() const { return grdZQ_O_SPEC; }
  /// Offers the suppliers and the places anew and lists the current project's rows.
  void tbSpecifikacijaShow();

  /// The product that new rows start with: the one last picked for a new row.
  Key LastSpecProduct = 0;

 private:
  RecordEditor::Setup setup();
  Key project() const { return data_.O_PASUT_HD.key(); }
  void started();
  void check() const;
  /// Offers the places that any project's rows already name.
  void FillSpecPlaces();
  void btSpecifProduktsClick();
  void btSpecifikacijaClick();
  void btPrintSpecClick();

  TPasutijumiDati& data_;
  Dataset& O_ZQ_SPEC;

  QPushButton* btNewSpec = NewButton("btNewSpec", "J&auns", "add");
  QPushButton* btEditSpec = NewButton("btEditSpec", "La&bot", "edit");
  QPushButton* btDeleteSpec = NewButton("btDeleteSpec", "D&zēst", "delete");
  QPushButton* btSaveSpec = NewButton("btSaveSpec", "&Saglabāt", "save");
  QPushButton* btPrintSpec = NewButton("btPrintSpec", "&Drukāt", "print");
  QPushButton* btSpecifProdukts = NewButton("btSpecifProdukts", "Produkts");
  QLabel* PRODUKTS = New<QLabel>("PRODUKTS");
  QPushButton* btSpecifikacija = NewButton("btSpecifikacija", "Specifikācija");
  QLabel* SPECIFIKACIJA = New<QLabel>("SPECIFIKACIJA");
  QLabel* MERVIENIBA = New<QLabel>("MERVIENIBA");
  QComboBox* VIETA = New<QComboBox>("VIETA");
  LookupBox* cmbSpecIsklient = New<LookupBox>("cmbSpecIsklient");
  QLineEdit* DAUDZUMS = New<QLineEdit>("DAUDZUMS");
  QCheckBox* SASKANOTS = New<QCheckBox>("SASKANOTS", "Saskaņots");
  QPlainTextEdit* SPEC_PIEZIMES = New<QPlainTextEdit>("SPEC_PIEZIMES");
  QLineEdit* PAPILDUS1 = New<QLineEdit>("PAPILDUS1");
  QLineEdit* PAPILDUS2 = New<QLineEdit>("PAPILDUS2");
  Grid* grdZQ_O_SPEC = New<Grid>("grdZQ_O_SPEC");

  RecordEditor editor_;
};
