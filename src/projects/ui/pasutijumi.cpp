#include "projects/ui/pasutijumi.h"

#include "platform/seat/settings.h"
#include "platform/ui/layout.h"
#include "projects/ui/notes_page.h"
#include "projects/ui/pasutijumi_filtrs.h"
#include "projects/ui/projects_page.h"
#include "projects/ui/spec_page.h"

namespace {

constexpr auto kSettings = "ZQ_Pasutijumi";

}  // namespace

TPasutijumi::TPasutijumi(QWidget* owner)
    : Form(owner, "Projekti"),
      data_(Ensure(PasutijumiDati, this)),
      filter_(&Ensure(PasutijumiFiltrs, this)),
      tbProjektiHD(new ProjectsPage{data_, *filter_}),
      tbPiezimes(new NotesPage{data_}),
      tbSpecifikacija(new SpecPage{data_}) {
  resize(774, 510);
  stayBelowMainWindow(MainFormDati->NotMaximize);
  pgProjekti->addTab(tbProjektiHD, "&Projekti");
  pgProjekti->addTab(tbPiezimes, "Piezīmes");
  pgProjekti->addTab(tbSpecifikacija, "Specifikācija");
  setLayout(Column{pgProjekti});
  on(pgProjekti, &QTabWidget::currentChanged, &TPasutijumi::pgProjektiChange);

  // The first list opens in the database's order; the stored orders hold from the next rebuild.
  tbProjektiHD->CreateO_PASUT_HD_SQL(0);
  LoadProjectSettings();
  tbProjektiHD->grid()->setFocus();
}

TPasutijumi::~TPasutijumi() { SaveProjectSettings(); }

void TPasutijumi::LoadProjectSettings() {
  tbProjektiHD->editor().restoreLayout(kSettings, "Kartiba");
  tbPiezimes->editor().restoreLayout(kSettings, "KartibaPiezimes");
  tbSpecifikacija->editor().restoreLayout(kSettings, "KartibaSpec");
  const Settings stored{kSettings};
  ModuleSortOrder = stored.text("KartibaModulis");
  tbSpecifikacija->LastSpecProduct = stored.integer("LastIsprodukts").value_or(0);
}

void TPasutijumi::SaveProjectSettings() const {
  tbProjektiHD->editor().storeLayout(kSettings, "Kartiba");
  tbPiezimes->editor().storeLayout(kSettings, "KartibaPiezimes");
  tbSpecifikacija->editor().storeLayout(kSettings, "KartibaSpec");
  Settings stored{kSettings};
  stored.setText("KartibaModulis", ModuleSortOrder);
  stored.setInteger("LastIsprodukts", tbSpecifikacija->LastSpecProduct);
}

void TPasutijumi::FormShow() { tbProjektiHD->editor().updateButtons(); }

void TPasutijumi::FormActivate() {
  if (!data_.O_PASUT_HD.isOpen()) tbProjektiHD->CreateO_PASUT_HD_SQL(0);
  tbProjektiHD->fillLookups();
  const bool onNotes = pgProjekti->currentWidget() == tbPiezimes;
  if (onNotes && !data_.O_PASUT_PIEZIMES.isOpen()) tbPiezimes->CreateO_PASUD_PIEZIMES_SQL(0);
  tbProjektiHD->paintMandatoryFields(MainFormDati->MandatoryFieldColor);
  tbPiezimes->paintMandatoryFields(MainFormDati->MandatoryFieldColor);
}

QString TPasutijumi::BuildProjectCaption() const {
  const Dataset& project = data_.O_PASUT_HD;
  return SavedCaption + " \\ Nosaukums : " + project["GNOS"].toText() +
         ", Datums : " + project["DATUMS"].format("dd.MM.yyyy") +
         ", Numurs : " + project["NUMURS"].toText() + ", Klients : " + project["KLIENTS"].toText();
}

void TPasutijumi::pgProjektiChange() {
  QWidget* page = pgProjekti->currentWidget();
  if (page == tbProjektiHD) {
    tbProjektiHD->CreateO_PASUT_HD_SQL(data_.O_PASUT_HD.key());
    setWindowTitle(SavedCaption);
  }
  tbProjektiHD->editor().cancel();
  tbPiezimes->editor().cancel();
  tbSpecifikacija->editor().cancel();
  if (page == tbPiezimes) tbPiezimesShow();
  if (page == tbSpecifikacija) tbSpecifikacijaShow();
}

void TPasutijumi::tbPiezimesShow() {
  setWindowTitle(BuildProjectCaption());
  tbPiezimes->grid()->setFocus();
  tbPiezimes->CreateO_PASUD_PIEZIMES_SQL(0);
}

void TPasutijumi::tbSpecifikacijaShow() {
  setWindowTitle(BuildProjectCaption());
  tbSpecifikacija->tbSpecifikacijaShow();
}
