#pragma once

#include "common/ui/record_editor.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_edit.h"
#include "projects/pasutijumi_dati.h"

/// The page "Piezīmes" of the projects window: the dated notes of the current project.
class NotesPage : public Panel {
 public:
  explicit NotesPage(TPasutijumiDati& data);

  void CreateO_PASUD_PIEZIMES_SQL(Key key) { editor_.rebuild(key); }
  RecordEditor& editor() { return editor_; }
  Grid* grid() const { return grdZQ_O_PASUT_PIEZIMES; }
  void paintMandatoryFields(const QColor& color);

 private:
  RecordEditor::Setup setup();
  Key project() const { return data_.O_PASUT_HD.key(); }

  TPasutijumiDati& data_;
  Dataset& O_PASUT_PIEZIMES;

  QPushButton* btNewPiezimes = NewButton("btNewPiezimes", "J&auns", "add");
  QPushButton* btEditPiezimes = NewButton("btEditPiezimes", "La&bot", "edit");
  QPushButton* btDeletePiezimes = NewButton("btDeletePiezimes", "D&zēst", "delete");
  QPushButton* btSavePiezimes = NewButton("btSavePiezimes", "&Saglabāt", "save");
  DateEdit* edDatumsPiezimes = New<DateEdit>("edDatumsPiezimes");
  QLineEdit* GNOS_PIEZIMES = New<QLineEdit>("GNOS_PIEZIMES");
  QPlainTextEdit* PIEZIMES_PIEZIMES = New<QPlainTextEdit>("PIEZIMES_PIEZIMES");
  Grid* grdZQ_O_PASUT_PIEZIMES = New<Grid>("grdZQ_O_PASUT_PIEZIMES");

  RecordEditor editor_;
};
