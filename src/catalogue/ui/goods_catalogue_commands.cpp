// What the user does in the catalogue's tree and list.

#include "catalogue/groups.h"
#include "catalogue/ui/goods_catalogue.h"
#include "catalogue/ui/group_dialog.h"
#include "common/reserved_rows.h"
#include "common/rights.h"
#include "common/ui/tree_view.h"
#include "goods/goods_record.h"

void Tn_klprec::wireCommands() {
  on(TreeView1, &QTreeWidget::currentItemChanged, &Tn_klprec::TreeView1Change);
  on(grdN_KLPREC, &Grid::rowChosen, &Tn_klprec::grdN_KLPRECDblClick);
  on(grdN_KLPREC, &Grid::titleClicked, &Tn_klprec::SortBy);
  on(shMeklet, &QLineEdit::returnPressed, &Tn_klprec::MekletClick);
  onClick(btMeklet, &Tn_klprec::MekletClick);
  onClick(Atlikt, &Tn_klprec::AtliktClick);
  onClick(btJaunaGrupa, &Tn_klprec::JaunaGrupaClick);
  onClick(btLabotGrupu, &Tn_klprec::LabotGrupuClick);
  onClick(btDzestGrupu, &Tn_klprec::DzestGrupuClick);
  on(Lappuses, &QTabWidget::currentChanged, &Tn_klprec::LappusesChange);
  const auto startNew = [this] { Dati1Sheet->NewN_KLPRECClick(); };
  const auto startCopy = [this] { Dati1Sheet->SpKopetJaunamClick(); };
  onClick(NewN_KLPREC, startNew);
  onClick(JaunaPrece, startNew);
  onClick(SpKopetJaunam, startCopy);
  onClick(Kop1, startCopy);
  onClick(SpDzestPreci, &Tn_klprec::SpdzestPreciClick);
  onClick(DzestPreci, &Tn_klprec::SpdzestPreciClick);
}

void Tn_klprec::TreeView1Change() {
  list_.search.clear();
  shMeklet->clear();
  RefreshGoodsList();
  UpdateGoodsButtons();
}

void Tn_klprec::grdN_KLPRECDblClick() {
  PickedIsn = BrowN_KLPREC.key();
  if (PickedIsn > 0) lastPicked_ = PickedIsn;
  if (isModal()) accept();
}

void Tn_klprec::AtliktClick() {
  PickedIsn = 0;
  close();
}

void Tn_klprec::MekletClick() {
  list_.search = shMeklet->text().trimmed();
  RefreshGoodsList();
  grdN_KLPREC->setFocus();
}

void Tn_klprec::SortBy(const QString& field) {
  if (!IsGoodsListSortField(field)) return;
  list_.descending = field == list_.sortField && !list_.descending;
  list_.sortField = field;
  const Key current = BrowN_KLPREC.key();
  RefreshGoodsList();
  BrowN_KLPREC.locate(current);
}

void Tn_klprec::LappusesChange() {
  if (Lappuses->currentWidget() == Dati1Sheet) {
    Dati1Sheet->Dati1SheetShow();
  } else {
    SarakstsSheetShow();
  }
}

void Tn_klprec::SarakstsSheetShow() { Dati1Sheet->dropChanges(); }

void Tn_klprec::SpdzestPreciClick() {
  RequireUserRight(kCatalogueRight, Right::Delete, "Jums nav tiesības dzēst preces !!!");
  std::vector<Record> rows = grdN_KLPREC->selectedRows();
  const Record current =
      BrowN_KLPREC.isEmpty() ? Record{} : BrowN_KLPREC.row(BrowN_KLPREC.position());
  if (current && std::ranges::none_of(rows, [&](auto& row) { return row.key() == current.key(); }))
    rows.push_back(current);
  if (!DeleteGoods(current, rows)) return;
  RefreshGoodsList();
  UpdateGoodsButtons();
}

void Tn_klprec::JaunaGrupaClick() {
  RequireUserRight(kCatalogueRight, Right::Add, kNoRightToAddGroups);
  editGroup(0);
}

void Tn_klprec::LabotGrupuClick() {
  RequireUserRight(kCatalogueRight, Right::Edit, kNoRightToEditGroups);
  const Key group = currentGroup();
  if (group == 0) return;
  if (group == kReservedRow) throw Refusal{"Tas ir sistēmas parametrs, labot nevar !!!"};
  editGroup(group);
}

void Tn_klprec::editGroup(Key group) {
  Tn_prgrup& dialog = Ensure(n_prgrup, this);
  dialog.Isn = group;
  if (!dialog.showModal()) return;
  fillTree(dialog.Isn);
  TreeView1Change();
}

void Tn_klprec::DzestGrupuClick() {
  RequireUserRight(kCatalogueRight, Right::Delete, "Jums nav tiesības dzēst preču grupas !!!");
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (!node || !DeleteGoodsGroup(NodeKey(node), node->text(0))) return;
  fillTree(NodeKey(node->parent()));
  TreeView1Change();
}
