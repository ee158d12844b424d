#include "dialogs/ui/atlase_atsk.h"

#include "dialogs/ui/selection_list.h"
#include "platform/ui/layout.h"

namespace {

/// The pages in the order of SelectionPage.
struct PageOf {
  SelectionPage page;
  const char* name;
  const char* title;
  QString TAtlaseAtsk::*caption;
};

const std::array<PageOf, 7> kPages{{
    {SelectionPage::Stations, "Stacijas", "&Stacijas", &TAtlaseAtsk::StationCaption},
    {SelectionPage::Workers, "Darbinieki", "Darbinieki", &TAtlaseAtsk::WorkerCaption},
    {SelectionPage::Teams, "Komandas", "Komandas", &TAtlaseAtsk::TeamCaption},
    {SelectionPage::Works, "Darbi", "Darbi", &TAtlaseAtsk::WorkCaption},
    {SelectionPage::WorkGroups, "DarbuGrupas", "Darbu grupas", &TAtlaseAtsk::WorkGroupCaption},
    {SelectionPage::Products, "Produkti", "Produkti", &TAtlaseAtsk::ProductCaption},
    {SelectionPage::Materials, "Materiali", "Materiāli", &TAtlaseAtsk::MaterialCaption},
}};

/// How a condition gives the keys.
enum class Shape { Keys, Texts, Names };

/// A condition member and the column that it names.
struct Filter {
  SelectionPage page;
  QString TAtlaseAtsk::*member;
  const char* column;
  Shape shape = Shape::Keys;
};

const std::array<Filter, 12> kFilters{{
    {SelectionPage::Stations, &TAtlaseAtsk::StationFilter, "ISNODALA"},
    {SelectionPage::Workers, &TAtlaseAtsk::WorkerFilter, "ISAGENTS"},
    {SelectionPage::Workers, &TAtlaseAtsk::ControllerFilter, "O_ZQ_DARBI.ISKONTROLETAJS"},
    {SelectionPage::Workers, &TAtlaseAtsk::WorkerTeamFilter, "ISKOMANDA"},
    {SelectionPage::Workers, &TAtlaseAtsk::WorkerNameFilter, "DARBINIEKI", Shape::Names},
    {SelectionPage::Teams, &TAtlaseAtsk::TeamFilter, "ISKOMANDA"},
    {SelectionPage::Works, &TAtlaseAtsk::WorkFilter, "ISPRECE"},
    {SelectionPage::WorkGroups, &TAtlaseAtsk::WorkGroupFilter, "ISPRGRUPA"},
    {SelectionPage::WorkGroups, &TAtlaseAtsk::WorkGroupDarbsFilter, "N_DARBS.ISPRGRUPA"},
    {SelectionPage::Products, &TAtlaseAtsk::ProductFilter, "ISPRODUKTS"},
    {SelectionPage::Products, &TAtlaseAtsk::ProductNotesFilter, "PIEZIMES", Shape::Texts},
    {SelectionPage::Materials, &TAtlaseAtsk::MaterialFilter, "ISPRECE"},
}};

}  // namespace

TAtlaseAtsk::TAtlaseAtsk(QWidget* owner)
    : Form(owner, "Atlases/Kārtošanas izteiksme", Kind::Dialog) {
  for (const auto& [page, name, title, caption] : kPages) {
    lists_.push_back(new SelectionList{page, name});
    pcAtlase->addTab(lists_.back(), title);
  }
  rgKartosana->setIndex(0);
  pcAtlase->addTab(Page("LppKartosana", Column{rgKartosana, Stretch{}}), "Kārtošana");
  setLayout(Column{pcAtlase, Row{Stretch{}, btAizvert}});
  pcAtlase->setUsesScrollButtons(false);  // every tab in sight
  resize(minimumSizeHint().expandedTo({560, 520}));
  onClick(btAizvert, &Form::accept);
}

SelectionList* TAtlaseAtsk::list(SelectionPage page) const {
  return lists_.at(static_cast<size_t>(page));
}

void TAtlaseAtsk::setPageVisible(SelectionPage page, bool visible) {
  pcAtlase->setTabVisible(pcAtlase->indexOf(list(page)), visible);
}

bool TAtlaseAtsk::isPageVisible(SelectionPage page) const {
  return pcAtlase->isTabVisible(pcAtlase->indexOf(list(page)));
}

const Selection& TAtlaseAtsk::choice(SelectionPage page) const {
  static const Selection kNothing;
  const auto found = chosen_.find(page);
  return found == chosen_.end() ? kNothing : found->second;
}

void TAtlaseAtsk::FormShow() {
  for (SelectionList* page : lists_) {
    if (isPageVisible(page->page())) page->reload();
  }
  for (int tab = 0; tab < pcAtlase->count(); ++tab) {
    if (pcAtlase->isTabVisible(tab)) {
      pcAtlase->setCurrentIndex(tab);
      break;
    }
  }
}

void TAtlaseAtsk::FormClose() {
  for (const SelectionList* page : lists_) {
    if (isPageVisible(page->page()) && page->isLoaded()) takeChoice(*page);
  }
}

void TAtlaseAtsk::takeChoice(const SelectionList& page) {
  const Selection& chosen = chosen_[page.page()] = page.selection();
  this->*kPages.at(static_cast<size_t>(page.page())).caption = chosen.caption();
  for (const auto& [of, member, column, shape] : kFilters) {
    if (of != page.page()) continue;
    switch (shape) {
      case Shape::Keys: this->*member = chosen.condition(column); break;
      case Shape::Texts: this->*member = chosen.textCondition(column); break;
      case Shape::Names: this->*member = chosen.nameCondition(column); break;
    }
  }
}

void HideSelectionPages(TAtlaseAtsk& dialog) {
  for (const SelectionPage page :
       {SelectionPage::Stations, SelectionPage::Workers, SelectionPage::Teams, SelectionPage::Works,
        SelectionPage::WorkGroups, SelectionPage::Products}) {
    dialog.setPageVisible(page, false);
  }
}
