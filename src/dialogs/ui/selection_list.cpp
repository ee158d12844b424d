#include "dialogs/ui/selection_list.h"

#include <set>

#include "platform/ui/layout.h"

SelectionList::SelectionList(SelectionPage page, const QString& name)
    : Panel("tb" + name),
      page_(page),
      list(New<QListWidget>("lb" + name)),
      btVisi(NewButton("bt" + name + "Visi", "Atzīmēt visus")),
      btNeviens(NewButton("bt" + name + "Neviens", "Noņemt visus")),
      chkPretejs(New<QCheckBox>("chk" + name + "Pretejs", "Visi, izņemot atzīmētos")) {
  list->setUniformItemSizes(true);  // long lists must not be measured item by item
  setLayout(Column{list, Row{btVisi, btNeviens, Stretch{}, chkPretejs}});
  onClick(btVisi, [this] { tickAll(true); });
  onClick(btNeviens, [this] { tickAll(false); });
}

void SelectionList::reload() {
  std::set<Key> ticked;
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->checkState() == Qt::Checked)
      ticked.insert(list->item(row)->data(Qt::UserRole).toInt());
  }
  const int current = list->currentRow();
  list->clear();
  for (const auto& [key, name] : ListedRows(page_)) {
    auto* item = new QListWidgetItem{name, list};
    item->setData(Qt::UserRole, key);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked.contains(key) ? Qt::Checked : Qt::Unchecked);
  }
  if (list->count() > 0) list->setCurrentRow(std::clamp(current, 0, list->count() - 1));
  loaded_ = true;
}

Selection SelectionList::selection() const {
  std::vector<ListedRow> ticked;
  for (int row = 0; row < list->count(); ++row) {
    const QListWidgetItem* item = list->item(row);
    if (item->checkState() == Qt::Checked)
      ticked.push_back({item->data(Qt::UserRole).toInt(), item->text()});
  }
  return {ticked, chkPretejs->isChecked(), list->count()};
}

void SelectionList::tickAll(bool ticked) {
  for (int row = 0; row < list->count(); ++row)
    list->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}
