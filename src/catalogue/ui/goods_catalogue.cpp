#include "catalogue/ui/goods_catalogue.h"

#include "catalogue/group_tree.h"
#include "common/prices.h"
#include "common/rights.h"
#include "common/ui/grid_setup.h"
#include "common/ui/tree_view.h"
#include "platform/base/color.h"
#include "platform/seat/settings.h"
#include "platform/ui/layout.h"

namespace {

constexpr auto kSettings = "PrecesKlasif";
/// A price has no more decimals than a double holds reliably for prices.
constexpr int kMostPriceDecimals = 6;

}  // namespace

Tn_klprec::Tn_klprec(QWidget* owner) : Form(owner, "Preču grupas ar precēm") {
  buildMenu();
  splitter_->addWidget(groupPane());
  SarakstsSheet = listPage();
  Dati1Sheet = new GoodsRecordPage{*this};
  Lappuses->addTab(SarakstsSheet, "&Saraksts");
  Lappuses->addTab(Dati1Sheet, "&Dati");
  splitter_->addWidget(Lappuses);
  splitter_->setStretchFactor(1, 1);
  splitter_->setChildrenCollapsible(false);
  setLayout(Column{splitter_});
  layout()->setMenuBar(menu_);

  grdN_KLPREC->allowSeveralRows();
  grdN_KLPREC->setStyler([](const Record& row, const QString&) {
    const int color = row["COLOR"].toInt();
    return CellStyle{.text = color != 0 ? FromStoredColor(color) : QColor{}};
  });
  readSettings();
  setListColumns();
  LoadGridSetup(grdN_KLPREC);
  applyPriceFormat();
  wireCommands();
}

Tn_klprec::~Tn_klprec() {
  Settings settings{kSettings};
  settings.setInteger("Width", width());
  settings.setInteger("Height", height());
  // The tree stands beside the list; its width goes by the name that the layout reset knows.
  settings.setInteger("GroupTreeHeight", splitter_->sizes().value(0));
  settings.setText("Kartiba", list_.sortField + (list_.descending ? " DESC" : ""));
  settings.setInteger("ZimjuSkaits", priceDecimals_);
  SaveGridSetup(grdN_KLPREC);
}

void Tn_klprec::readSettings() {
  const Settings settings{kSettings};
  resize(settings.integer("Width").value_or(1000), settings.integer("Height").value_or(640));
  const int tree = settings.integer("GroupTreeHeight").value_or(280);
  splitter_->setSizes({tree, width() - tree});
  priceDecimals_ = std::clamp(settings.integer("ZimjuSkaits").value_or(2), 0, kMostPriceDecimals);
  const QString sort = settings.text("Kartiba");
  if (IsGoodsListSortField(sort.section(' ', 0, 0))) {
    list_.sortField = sort.section(' ', 0, 0);
    list_.descending = sort.endsWith(" DESC");
  }
}

QWidget* Tn_klprec::groupPane() {
  TreeView1->setHeaderHidden(true);
  TreeView1->setMinimumWidth(160);
  btJaunaGrupa->setToolTip("Jauna preču grupa");
  btLabotGrupu->setToolTip("Labot preču grupu");
  btDzestGrupu->setToolTip("Dzēst preču grupu");
  QWidget* pane = Page("GrupuPanelis", Flush(Column{
                                           Row{btJaunaGrupa, btLabotGrupu, btDzestGrupu, Stretch{}},
                                           TreeView1,
                                       }));
  TabOrder({TreeView1, btJaunaGrupa, btLabotGrupu, btDzestGrupu});
  return pane;
}

QWidget* Tn_klprec::listPage() {
  NewN_KLPREC->setToolTip("Jauna prece");
  SpKopetJaunam->setToolTip("Kopēt datus no tekošās jaunai precei");
  SpDzestPreci->setToolTip("Dzēst preci");
  Atlikt->setToolTip("Aizvērt logu");
  shMeklet->setPlaceholderText("Nosaukums vai artikuls");
  shMeklet->setClearButtonEnabled(true);
  shMeklet->setMinimumWidth(220);
  QWidget* page = Page("SarakstsSheet", Column{Row{NewN_KLPREC, SpKopetJaunam, SpDzestPreci,
                                                   Grow(shMeklet), btMeklet, Stretch{}, Atlikt},
                                               grdN_KLPREC});
  TabOrder({shMeklet, btMeklet, grdN_KLPREC, NewN_KLPREC, SpKopetJaunam, SpDzestPreci, Atlikt});
  return page;
}

void Tn_klprec::buildMenu() {
  QMenu* Taustini = menu_->addMenu("&Taustiņi");
  Taustini->addActions({JaunaPrece, Kop1, DzestPreci});
}

void Tn_klprec::setListColumns() {
  std::vector<GridColumn> columns{
      {.field = "GNOS", .title = "Nosaukums", .width = 320},
      {.field = "ARTIKULS", .title = "Artikuls", .width = 110},
      {.field = "MERVIENIBA", .title = "Mērv.", .width = 60},
      {.field = "PARDCENA1",
       .title = "Cena ar PVN",
       .width = 90,
       .mask = PriceFormat(priceDecimals_)},
      {.field = "ATLIKUMS", .title = "Atlikums", .width = 90, .mask = "0.###"},
  };
  if (IsPriceLevelForbidden(1))
    std::erase_if(columns, [](auto& c) { return c.field == "PARDCENA1"; });
  grdN_KLPREC->setColumns(BrowN_KLPREC, std::move(columns));
}

void Tn_klprec::FormShow() {
  rights_ = {.edit = CheckUserRight("!@", Right::Edit),
             .add = CheckUserRight("!@", Right::Add),
             .remove = CheckUserRight("!@", Right::Delete)};
  Lappuses->setCurrentWidget(SarakstsSheet);
  Dati1Sheet->dropChanges();
  Dati1Sheet->setRights({.edit = rights_.edit, .add = rights_.add});

  const Key goods = PreselectedIsn > 0 ? PreselectedIsn : lastPicked_;
  PreselectedIsn = 0;
  PickedIsn = 0;
  const Key group =
      goods > 0
          ? Db().value("SELECT ISPRGRUPA FROM N_KLPREC WHERE ISN = :ISN", {{"ISN", goods}}).toInt()
          : 0;
  list_.search.clear();
  shMeklet->clear();
  fillTree(group);
  RefreshGoodsList();
  if (goods > 0) BrowN_KLPREC.locate(goods);
  UpdateGoodsButtons();
  grdN_KLPREC->setFocus();
}

void Tn_klprec::fillTree(Key group) {
  const Key chosen = group > 0 ? group : currentGroup();
  FillTree(TreeView1, VisibleGoodsGroups());
  QTreeWidgetItem* node = FindTreeNodeByIsn(TreeView1, chosen);
  if (!node) node = TreeView1->topLevelItem(0);
  const QSignalBlocker quiet{TreeView1};
  TreeView1->setCurrentItem(node);
}

Key Tn_klprec::currentGroup() const { return NodeKey(TreeView1->currentItem()); }

void Tn_klprec::RefreshGoodsList() {
  list_.group = currentGroup();
  const auto [sql, params] = GoodsListStatement(list_);
  BrowN_KLPREC.open(sql, params);  // which also forgets the rows that were marked
}

void Tn_klprec::applyPriceFormat() {
  const QString format = PriceFormat(priceDecimals_);
  Dati1Sheet->SetPriceFieldFormats(format);
  std::vector<GridColumn> columns = grdN_KLPREC->columns();
  for (GridColumn& column : columns) {
    if (column.field == "PARDCENA1") column.mask = format;
  }
  grdN_KLPREC->setColumns(BrowN_KLPREC, std::move(columns));
}

void Tn_klprec::UpdateGoodsButtons() {
  const bool hasGroup = currentGroup() != 0;
  Lappuses->setTabEnabled(Lappuses->indexOf(Dati1Sheet), hasGroup);
  for (QWidget* control :
       {static_cast<QWidget*>(NewN_KLPREC), static_cast<QWidget*>(SpKopetJaunam)})
    control->setEnabled(rights_.add);
  JaunaPrece->setEnabled(rights_.add);
  Kop1->setEnabled(rights_.add);
  SpDzestPreci->setEnabled(rights_.remove);
  DzestPreci->setEnabled(rights_.remove);
  btJaunaGrupa->setEnabled(rights_.add);
  btLabotGrupu->setEnabled(rights_.edit && hasGroup);
  btDzestGrupu->setEnabled(rights_.remove && hasGroup);
}

void Tn_klprec::showRecordPage() {
  Lappuses->setTabEnabled(Lappuses->indexOf(Dati1Sheet), true);
  Lappuses->setCurrentWidget(Dati1Sheet);
}

void Tn_klprec::goodsSaved(Key goods) {
  RefreshGoodsList();
  BrowN_KLPREC.locate(goods);
  Lappuses->setCurrentWidget(SarakstsSheet);
  grdN_KLPREC->setFocus();
}

void Tn_klprec::shZimjuSkaitsDblClick() {
  priceDecimals_ = (priceDecimals_ + 1) % (kMostPriceDecimals + 1);
  applyPriceFormat();
}

void EnsureGoodsCatalogueForm(QWidget* owner) { Ensure(n_klprec, owner); }

Key PickGoods(QWidget* owner, Key preselected) {
  EnsureGoodsCatalogueForm(owner);
  n_klprec->PreselectedIsn = preselected;
  n_klprec->showModal();
  return std::max(n_klprec->PickedIsn, 0);
}
