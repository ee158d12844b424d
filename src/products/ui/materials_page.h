#pragma once

#include "common/ui/record_editor.h"
#include "platform/ui/controls.h"
#include "products/produkti_dati.h"

/// The page "Materiāli": the materials of the current work, with their quantities and prices.
class MaterialsPage : public Panel {
 public:
  explicit MaterialsPage(TProduktiDati& data);

  /// Rebuilds the list of the current work's materials, on the one with the key if it is listed.
  void CreateO_MATERIALI_SQL(Key key) { editor_.rebuild(key); }
  RecordEditor& editor() { return editor_; }
  Grid* grid() const { return grdZQ_O_MATERIALI; }

 private:
  RecordEditor::Setup setup();
  Key work() const { return data_.O_ZQ_DARBI.key(); }
  void btMaterialsClick();

  TProduktiDati& data_;
  Dataset& O_ZQ_MATERIALI;

  QPushButton* btNewMateriali = NewButton("btNewMateriali", "J&auns", "add");
  QPushButton* btEditMateriali = NewButton("btEditMateriali", "La&bot", "edit");
  QPushButton* btDeleteMateriali = NewButton("btDeleteMateriali", "D&zēst", "delete");
  QPushButton* btSaveMateriali = NewButton("btSaveMateriali", "&Saglabāt", "save");
  QPushButton* btMaterials = NewButton("btMaterials", "Materiāls");
  QLabel* PRECE = New<QLabel>("PRECE");
  QLabel* MERVIENIBA = New<QLabel>("MERVIENIBA");
  QLineEdit* DAUDZUMS = New<QLineEdit>("DAUDZUMS");
  QLineEdit* CENA = New<QLineEdit>("CENA");
  Grid* grdZQ_O_MATERIALI = New<Grid>("grdZQ_O_MATERIALI");

  RecordEditor editor_;
};
