#pragma once

#include "common/ui/record_editor.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "projects/pasutijumi_dati.h"

class TPasutijumiFiltrs;

/// The page "&Projekti" of the projects window: the list of projects and the current project's
/// fields, with new, copy, edit, save and delete, the filter and the attached files.
class ProjectsPage : public Panel {
 public:
  ProjectsPage(TPasutijumiDati& data, TPasutijumiFiltrs& filter);

  /// Rebuilds the list from the filter and the order, on the project with the key if it is listed.
  void CreateO_PASUT_HD_SQL(Key key) { editor_.rebuild(key); }
  RecordEditor& editor() { return editor_; }
  Grid* grid() const { return grdZQ_O_PASUT_HD; }

  /// Offers the buyers and the stages, unless they are offered already.
  void fillLookups();
  void paintMandatoryFields(const QColor& color);

 private:
  RecordEditor::Setup setup();
  void started();
  void btCopyProjektsClick();
  void BtFiltrsClick();
  void btFailiClick();
  void btProduktiClick();

  TPasutijumiDati& data_;
  Dataset& O_PASUT_HD;
  TPasutijumiFiltrs& filter_;

  QPushButton* BtNew = NewButton("BtNew", "&Jauns", "add");
  QPushButton* btCopyProjekts = NewButton("btCopyProjekts", "&Kopēt", "copy");
  QPushButton* BtEdit = NewButton("BtEdit", "&Labot", "edit");
  QPushButton* BtDelete = NewButton("BtDelete", "&Dzēst", "delete");
  QPushButton* BtSave = NewButton("BtSave", "&Saglabāt", "save");
  QPushButton* BtFiltrs = NewButton("BtFiltrs", "Atlasīt", "filter");
  QPushButton* btFaili = NewButton("btFaili", "Faili", "folder");
  QPushButton* BtClose = NewButton("BtClose", "A&izvērt", "close");

  DateEdit* edDatums = New<DateEdit>("edDatums");
  QLineEdit* NUMURS = New<QLineEdit>("NUMURS");
  QLineEdit* GNOS = New<QLineEdit>("GNOS");
  LookupBox* ISKLIENT = New<LookupBox>("ISKLIENT");
  LookupBox* ISSTADIJA = New<LookupBox>("ISSTADIJA");
  DateEdit* dtStadijaDatums = New<DateEdit>("dtStadijaDatums");
  TimeEdit* dtStadijaLaiks = New<TimeEdit>("dtStadijaLaiks", "HH:mm");
  QPushButton* btProdukti = NewButton("btProdukti", "Produkti");
  QPlainTextEdit* PRODUKTI_LIST = New<QPlainTextEdit>("PRODUKTI_LIST");
  QPlainTextEdit* KOMENTARS = New<QPlainTextEdit>("KOMENTARS");
  Grid* grdZQ_O_PASUT_HD = New<Grid>("grdZQ_O_PASUT_HD");

  RecordEditor editor_;
};
