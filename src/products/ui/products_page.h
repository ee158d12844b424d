#pragma once

#include "common/ui/record_editor.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "products/produkti_dati.h"

/// The page "Produkti" of the products window: the products of every project and the current
/// product's fields, with new, copy, edit, save and delete, the hand-over to production, the
/// materials list, the attached files, the QR label and the production costs.
class ProductsPage : public Panel {
 public:
  explicit ProductsPage(TProduktiDati& data);

  /// Rebuilds the list in its order, on the product with the key if it is listed.
  void CreateO_PRODUKTS_SQL(Key key) { editor_.rebuild(key); }
  RecordEditor& editor() { return editor_; }
  Grid* grid() const { return grdZQ_O_PRODUKTS; }

  /// Offers the stations and the projects anew.
  void fillLookups();
  void paintMandatoryFields(const QColor& color);
  /// Only a user with the right to the costs may print them.
  void allowCosts(bool allowed) { btPrintSpec->setEnabled(allowed); }

 private:
  RecordEditor::Setup setup();
  void STATUSSClick();
  void btProduktsClick();
  void btCopyProduktsClick();
  void btMaterialuSarakstsClick();
  void btFailiClick();
  void btQR_KodsClick();
  void btPrintSpecClick();

  TProduktiDati& data_;
  Dataset& O_ZQ_PRODUKTS;
  /// VAR_DARBU of the product when its editing began.
  int SavedVarDarbu = 0;

  QPushButton* btNewProdukts = NewButton("btNewProdukts", "J&auns", "add");
  QPushButton* btCopyProdukts = NewButton("btCopyProdukts", "&Kopēt", "copy");
  QPushButton* btEditProdukts = NewButton("btEditProdukts", "La&bot", "edit");
  QPushButton* btDeleteProdukts = NewButton("btDeleteProdukts", "D&zēst", "delete");
  QPushButton* btSaveProdukts = NewButton("btSaveProdukts", "&Saglabāt", "save");
  QPushButton* btMaterialuSaraksts =
      NewButton("btMaterialuSaraksts", "Materiālu saraksts", "sheet");
  QPushButton* btPrintSpec = NewButton("btPrintSpec", "Izmaksas", "print");
  QPushButton* btQR_Kods = NewButton("btQR_Kods", "&QR", "picture");
  QPushButton* btFaili = NewButton("btFaili", "Faili", "folder");
  QPushButton* BtClose = NewButton("BtClose", "A&izvērt", "close");

  LookupBox* ISZQPASUTHD = New<LookupBox>("ISZQPASUTHD");
  QPushButton* btProdukts = NewButton("btProdukts", "Produkts");
  QLabel* Produkts = New<QLabel>("Produkts");
  QLabel* TIPS = New<QLabel>("TIPS");
  QLineEdit* GNOS_MAJA = New<QLineEdit>("GNOS_MAJA");
  LookupBox* ISNODALA = New<LookupBox>("ISNODALA");
  QLineEdit* ADRESE = New<QLineEdit>("ADRESE");
  QPlainTextEdit* memModulisPiezimes = New<QPlainTextEdit>("memModulisPiezimes");
  QCheckBox* STATUSS = New<QCheckBox>("STATUSS", "Nodots ražošanā ar :");
  DateEdit* dtNodotsRazosana = New<DateEdit>("dtNodotsRazosana");
  DateEdit* dtTermins = New<DateEdit>("dtTermins");
  QCheckBox* VAR_DARBU = New<QCheckBox>("VAR_DARBU", "Atļaut piešķirt darbu");
  QLabel* ShStatuss = New<QLabel>("ShStatuss");
  Grid* grdZQ_O_PRODUKTS = New<Grid>("grdZQ_O_PRODUKTS");

  RecordEditor editor_;
};
