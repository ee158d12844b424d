#include "products/ui/darit_pec_list.h"

#include "calendar/predecessors.h"
#include "common/key_set.h"
#include "platform/ui/layout.h"
#include "products/produkti_dati.h"
#include "products/works.h"

namespace {

constexpr int kKey = Qt::UserRole;

}  // namespace

TDaritPecList::TDaritPecList(QWidget* owner)
    : Form(owner, "Darbu saraksts pēc kuriem darīt", Kind::Dialog) {
  resize(579, 427);
  QFont font{"Tahoma"};
  font.setPixelSize(13);
  chkDarbiList->setFont(font);
  setLayout(Column{Grow(chkDarbiList), Row{Stretch{}, BtClose}});
  onClick(BtClose, &TDaritPecList::BtCloseClick);
}

void TDaritPecList::FormActivate() {
  const Dataset& work = ProduktiDati->O_ZQ_DARBI;
  const QString listed = work["ISPARENT_LIST"].toText();
  chkDarbiList->clear();
  for (const Record& row : PredecessorChoices(ProduktiDati->O_ZQ_PRODUKTS.key(), work.key())) {
    auto* entry = new QListWidgetItem{row["GNOS"].toText(), chkDarbiList};
    entry->setData(kKey, row.key());
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    entry->setCheckState(KeySetContains(listed, row.key()) ? Qt::Checked : Qt::Unchecked);
  }
}

void TDaritPecList::BtCloseClick() {
  Dataset& work = ProduktiDati->O_ZQ_DARBI;
  if (work.isEditing()) {
    Keys ticked;
    for (int row = 0; row < chkDarbiList->count(); ++row) {
      const QListWidgetItem* entry = chkDarbiList->item(row);
      if (entry->checkState() == Qt::Checked) ticked.push_back(entry->data(kKey).toInt());
    }
    CheckPredecessors(ProduktiDati->O_ZQ_PRODUKTS.key(), work.key(), ticked);
    const QString list = KeySetText(ticked);
    work.set("ISPARENT_LIST", list.isEmpty() ? Value{} : Value{list});
    work.set("ISPARENT", GetParentFromList(list));
  }
  close();
}
