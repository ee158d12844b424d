#include "dialogs/ui/brow_field_sel.h"

#include "platform/seat/settings.h"
#include "platform/ui/grid.h"
#include "platform/ui/layout.h"

namespace {

/// The grid's first two columns are always shown.
constexpr size_t kFirstOffered = 2;

Settings SettingsOf(QString subkey) {
  subkey.replace('\\', '/');
  while (subkey.startsWith('/')) subkey.remove(0, 1);
  return Settings{subkey};
}

QString Entry(const QString& field) { return '|' + field + '|'; }

}  // namespace

TBrowFieldSel::TBrowFieldSel(QWidget* owner) : Form(owner, "Kolonnnu saraksts", Kind::Dialog) {
  resize(300, 420);
  setLayout(Column{lbLauki, Row{Stretch{}, btAizvert}});
  onClick(btAizvert, &Form::close);
}

void TBrowFieldSel::FormActivate() {
  lbLauki->clear();
  if (!TargetGrid) return;
  const QString stored = SettingsOf(RegistrySubkey).text(RegistryValueName);
  const std::vector<GridColumn> columns = TargetGrid->columns();
  for (size_t index = kFirstOffered; index < columns.size(); ++index) {
    auto* item = new QListWidgetItem{columns[index].title, lbLauki};
    item->setData(Qt::UserRole, columns[index].field);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(stored.contains(Entry(columns[index].field)) ? Qt::Checked : Qt::Unchecked);
  }
  if (lbLauki->count() > 0) lbLauki->setCurrentRow(0);
}

void TBrowFieldSel::FormClose() {
  if (!TargetGrid) return;
  QString chosen;
  for (int row = 0; row < lbLauki->count(); ++row) {
    const QListWidgetItem* item = lbLauki->item(row);
    if (item->checkState() == Qt::Checked) chosen += Entry(item->data(Qt::UserRole).toString());
  }
  Settings settings = SettingsOf(RegistrySubkey);
  settings.setText(RegistryValueName, chosen);
  settings.save();
}
