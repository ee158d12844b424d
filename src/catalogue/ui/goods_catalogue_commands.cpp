// What the user does in the catalogue's tree and list.

#include "catalogue/ui/goods_catalogue.h"
#include "platform/ui/messages.h"

void Tn_klprec::wireCommands() {
  on(TreeView1, &QTreeWidget::currentItemChanged, &Tn_klprec::TreeView1Change);
  on(grdN_KLPREC, &Grid::rowChosen, &Tn_klprec::grdN_KLPRECDblClick);
  on(grdN_KLPREC, &Grid::titleClicked, &Tn_klprec::SortBy);
  on(shMeklet, &QLineEdit::returnPressed, &Tn_klprec::MekletClick);
  onClick(btMeklet, &Tn_klprec::MekletClick);
  onClick(Atlikt, &Tn_klprec::AtliktClick);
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
  if (isModal() && PickedIsn > 0) accept();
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
