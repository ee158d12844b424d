#include "workers/ui/goods_list_page.h"

#include "catalogue/ui/goods_catalogue.h"
#include "common/lookup.h"
#include "platform/ui/layout.h"
#include "workers/goods_list_rows.h"

namespace {

bool IsTools(GoodsListPage::Kind kind) { return kind == GoodsListPage::Kind::Tools; }

}  // namespace

GoodsListPage::GoodsListPage(Kind kind)
    : Panel(IsTools(kind) ? "tabInstrumenti" : "tabDarbi"),
      kind_(kind),
      list_(New<QListWidget>(IsTools(kind) ? "shInstrrumentiList" : "shDarbiList")),
      add_(NewButton(IsTools(kind) ? "btAddInstruments" : "btAddDarbs", "Pievienot", "add")),
      delete_(NewButton(IsTools(kind) ? "btDelInstruments" : "btDelDarbs", "Dzēst", "delete")) {
  // The key at the end of a row stays beyond the list's right edge.
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setMinimumWidth(653);
  onClick(add_, &GoodsListPage::addClick);
  onClick(delete_, &GoodsListPage::deleteClick);

  if (IsTools(kind)) {
    setLayout(Column{list_, Row{add_, delete_, Stretch{}}});
    return;
  }
  QPushButton* up = NewButton("btDarbiUP", "Uz augšu", "up");
  QPushButton* down = NewButton("btDarbsDown", "Uz leju", "down");
  onClick(up, [this] { move(-1); });
  onClick(down, [this] { move(1); });
  setLayout(Column{list_, Row{add_, delete_, Stretch{}, up, down}});
}

void GoodsListPage::setRows(const QStringList& rows) {
  list_->clear();
  list_->addItems(rows);
}

QStringList GoodsListPage::rows() const {
  QStringList texts;
  for (int row = 0; row < list_->count(); ++row) texts << list_->item(row)->text();
  return texts;
}

void GoodsListPage::addClick() {
  const Key goods = PickGoods(window());
  if (goods == 0) return;
  const QString name = GetNotUseString("N_KLPREC", goods, "GNOS");
  list_->addItem(IsTools(kind_) ? ToolRowText(name, goods)
                                : WorkRowText(list_->count() + 1, name, goods));
}

int GoodsListPage::selectedRow() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void GoodsListPage::deleteClick() {
  const int row = selectedRow();
  if (row < 0 || list_->item(row)->text().isEmpty()) throw Refusal{"Nav datu ko dzēst !!!"};
  delete list_->takeItem(row);
  list_->clearSelection();
}

void GoodsListPage::move(int step) {
  const int row = selectedRow();
  QStringList texts = rows();
  if (row < 0 || !SwapWorks(texts, row, row + step)) return;
  list_->item(row)->setText(texts[row]);
  list_->item(row + step)->setText(texts[row + step]);
  list_->setCurrentRow(row + step);
}
