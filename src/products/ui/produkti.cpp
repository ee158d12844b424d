#include "products/ui/produkti.h"

#include <QMenuBar>

#include "common/rights.h"
#include "platform/ui/layout.h"
#include "products/ui/materials_page.h"
#include "products/ui/products_page.h"
#include "products/ui/works_page.h"

namespace {

constexpr auto kSettings = "ZQ_Produkti";
constexpr auto kSeparator = " \\ ";

}  // namespace

TProdukti::TProdukti(QWidget* owner)
    : Form(owner, "Produkti"),
      data_(Ensure(ProduktiDati, this)),
      CanSeeCosts(CheckUserRight("!K", Right::Open)),
      tbProdukti(new ProductsPage{data_}),
      tbDarbi(new WorksPage{data_}),
      tbMateriali(new MaterialsPage{data_}) {
  resize(1040, 660);
  stayBelowMainWindow(MainFormDati->NotMaximize);
  auto* menu = new QMenuBar{this};
  for (const auto* title : {"Operācijas", "Parametri", "Atskaites"}) menu->addMenu(title);

  pgDarbiMateriali->addTab(tbDarbi, "Darbi");
  pgDarbiMateriali->addTab(tbMateriali, "Materiāli");
  pgProdukti->addTab(tbProdukti, "Produkti");
  pgProdukti->addTab(Page("tbDarbiMateriali", Column{pgDarbiMateriali}), "Darbi un materiāli");
  setLayout(Column{pgProdukti});
  layout()->setMenuBar(menu);
  on(pgProdukti, &QTabWidget::currentChanged, &TProdukti::pgProduktiChange);
  on(pgDarbiMateriali, &QTabWidget::currentChanged, &TProdukti::pgDarbiMaterialiChange);

  // The first list opens in the database's order; the stored orders hold from the next rebuild.
  tbProdukti->CreateO_PRODUKTS_SQL(0);
  LoadProductSettings();
  tbProdukti->grid()->setFocus();
}

TProdukti::~TProdukti() { SaveProductSettings(); }

void TProdukti::LoadProductSettings() {
  tbProdukti->editor().restoreLayout(kSettings, "KartibaProdukts");
  tbDarbi->editor().restoreLayout(kSettings, "KartibaDarbi");
  tbMateriali->editor().restoreLayout(kSettings, "KartibaMateriali");
}

void TProdukti::SaveProductSettings() const {
  tbProdukti->editor().storeLayout(kSettings, "KartibaProdukts");
  tbDarbi->editor().storeLayout(kSettings, "KartibaDarbi");
  tbMateriali->editor().storeLayout(kSettings, "KartibaMateriali");
}

void TProdukti::FormShow() { tbProdukti->editor().updateButtons(); }

void TProdukti::FormActivate() {
  if (!data_.O_ZQ_PRODUKTS.isOpen()) tbProdukti->CreateO_PRODUKTS_SQL(0);
  // Read at each activation, so that a project or a station added in another window is offered.
  if (pgProdukti->currentWidget() == tbProdukti) tbProdukti->fillLookups();
  tbProdukti->paintMandatoryFields(MainFormDati->MandatoryFieldColor);
  tbProdukti->allowCosts(CanSeeCosts);
}

QString TProdukti::BuildWorksCaption() const {
  return SavedCaption + kSeparator + data_.O_ZQ_PRODUKTS["PRODUKTS"].toText();
}

QString TProdukti::BuildMaterialsCaption() const {
  return BuildWorksCaption() + kSeparator + data_.O_ZQ_DARBI["DARBS"].toText();
}

void TProdukti::pgProduktiChange() {
  tbProdukti->editor().cancel();
  tbDarbi->editor().cancel();
  tbMateriali->editor().cancel();
  if (pgProdukti->currentWidget() == tbProdukti) {
    tbProduktiShow();
  } else {
    tbDarbiMaterialiShow();
  }
}

void TProdukti::pgDarbiMaterialiChange() {
  tbDarbi->editor().cancel();
  tbMateriali->editor().cancel();
  if (pgDarbiMateriali->currentWidget() == tbDarbi) {
    setWindowTitle(BuildWorksCaption());
    tbDarbi->tbDarbiShow(data_.O_ZQ_DARBI.key());
  } else {
    tbMaterialiShow();
  }
}

void TProdukti::tbProduktiShow() {
  setWindowTitle(SavedCaption);
  tbProdukti->grid()->setFocus();
  tbProdukti->fillLookups();
  tbProdukti->CreateO_PRODUKTS_SQL(data_.O_ZQ_PRODUKTS.key());
}

void TProdukti::tbDarbiMaterialiShow() {
  setWindowTitle(BuildWorksCaption());
  const QSignalBlocker quiet{pgDarbiMateriali};
  pgDarbiMateriali->setCurrentWidget(tbDarbi);
  tbDarbi->tbDarbiShow(0);
}

void TProdukti::tbMaterialiShow() {
  setWindowTitle(BuildMaterialsCaption());
  tbMateriali->grid()->setFocus();
  tbMateriali->CreateO_MATERIALI_SQL(0);
}
