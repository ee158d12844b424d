#pragma once

#include <QTabWidget>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "projects/pasutijumi_dati.h"

class NotesPage;
class ProjectsPage;
class SpecPage;
class TPasutijumiFiltrs;

/// The projects window: the projects, and the notes and specification rows of the current one.
/// Changing the page drops unsaved input without a question.
class TPasutijumi : public Form {
 public:
  explicit TPasutijumi(QWidget* owner);
  ~TPasutijumi() override;

  /// "Projekti \ Nosaukums : ..., Datums : ..., Numurs : ..., Klients : ...", of the current
  /// project.
  QString BuildProjectCaption() const;

 private:
  void FormShow() override;
  void FormActivate() override;
  void pgProjektiChange();
  void tbPiezimesShow();
  void tbSpecifikacijaShow();
  void LoadProjectSettings();
  void SaveProjectSettings() const;

  TPasutijumiDati& data_;
  /// Kept for the sibling product, which stores it here too; nothing reads it.
  QString ModuleSortOrder;
  QString SavedCaption = "Projekti";

  TPasutijumiFiltrs* filter_;
  QTabWidget* pgProjekti = New<QTabWidget>("pgProjekti");
  ProjectsPage* tbProjektiHD;
  NotesPage* tbPiezimes;
  SpecPage* tbSpecifikacija;
};

inline QPointer<TPasutijumi> Pasutijumi;
