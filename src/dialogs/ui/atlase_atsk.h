#pragma once

#include <map>

#include "dialogs/selection.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

class SelectionList;

/// The selection-and-sort dialog of the work plan and the reports. The caller shows the pages it
/// wants and then the dialog; as it closes, each page that was shown gives its conditions and
/// captions anew. Its choices stay from one use to the next.
///
/// The conditions below name their columns bare, for a statement in which no other table has a
/// column of that name. Any other statement asks choice(page) for the condition on its own
/// qualified column: AtlaseAtsk->choice(SelectionPage::Workers).condition("O_ZQ_TIME.ISAGENTS").
class TAtlaseAtsk : public Form {
 public:
  explicit TAtlaseAtsk(QWidget* owner);

  void setPageVisible(SelectionPage page, bool visible);
  bool isPageVisible(SelectionPage page) const;
  /// What the page had chosen when the dialog last closed with the page shown.
  const Selection& choice(SelectionPage page) const;
  /// 0 "Pēc darbinieka", 1 "Pēc darba".
  int SortChoice() const { return rgKartosana->index(); }

  QString StationFilter, StationCaption;  // ISNODALA
  QString WorkerFilter, WorkerCaption;    // ISAGENTS
  /// The chosen workers as controllers, on O_ZQ_DARBI.ISKONTROLETAJS.
  QString ControllerFilter;
  /// The chosen workers as the team of a work that one of them does alone, on ISKOMANDA.
  QString WorkerTeamFilter;
  /// That DARBINIEKI, the plan's names joined by ",", names one of the chosen workers.
  QString WorkerNameFilter;
  QString TeamFilter, TeamCaption;  // ISKOMANDA
  QString WorkFilter, WorkCaption;  // ISPRECE
  /// WorkGroupFilter is on ISPRGRUPA, WorkGroupDarbsFilter on the works' N_DARBS.ISPRGRUPA.
  QString WorkGroupFilter, WorkGroupDarbsFilter, WorkGroupCaption;
  /// ProductNotesFilter is on PIEZIMES, a note that holds a product's key as text.
  QString ProductFilter, ProductNotesFilter, ProductCaption;  // ISPRODUKTS
  QString MaterialFilter, MaterialCaption;                    // ISPRECE

 private:
  void FormShow() override;
  void FormClose() override;
  void takeChoice(const SelectionList& page);
  SelectionList* list(SelectionPage page) const;

  std::vector<SelectionList*> lists_;
  std::map<SelectionPage, Selection> chosen_;

  QTabWidget* pcAtlase = New<QTabWidget>("pcAtlase");
  RadioGroup* rgKartosana = New<RadioGroup>(
      "rgKartosana", "Atskaites sakārtošana :", QStringList{"Pēc darbinieka", "Pēc darba"});
  QPushButton* btAizvert = NewButton("btAizvert", "Ai&zvērt", "ok");
};

/// Hides the pages of stations, workers, teams, works, work groups and products, so that the
/// caller can show those it wants; the materials and the sort page stay as they are.
void HideSelectionPages(TAtlaseAtsk& dialog);

/// The reports' dialog, shared by the report launcher and the productivity comparison.
inline QPointer<TAtlaseAtsk> AtlaseAtsk;
/// The work plan's own.
inline QPointer<TAtlaseAtsk> AtlaseAtskDarbuPlans;
