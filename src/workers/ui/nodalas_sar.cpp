#include "workers/ui/nodalas_sar.h"

#include "common/main_form_dati.h"
#include "common/ui/hierarchy_tree.h"
#include "platform/ui/messages.h"
#include "workers/stations.h"
#include "workers/tree_rows.h"
#include "workers/ui/depart_edit.h"

TNodalasSar::TNodalasSar(QWidget* owner)
    : TreeWindow(owner, "Staciju saraksts",
                 {.table = "N_DEPART",
                  .rightCode = kStationsRight,
                  .fillMode = "N_DEPART",
                  .include3D = false,
                  .noRightToMove = "Jums nav tiesības pārvietot stacijas !!!",
                  .rows = kStationsRows}) {
  setFixedSize(692, 509);
  NodaluMenu->addAction(Prvietotdotogrupuuzpirmolmeni1);
  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  on(TreeView1, &QWidget::customContextMenuRequested,
     [this](QPoint point) { NodaluMenu->popup(TreeView1->viewport()->mapToGlobal(point)); });

  onClick(btNew, &TNodalasSar::btNewClick);
  onClick(btJaunsZemTekosa, &TNodalasSar::btJaunsZemTekosaClick);
  onClick(btEdit, &TNodalasSar::btEditClick);
  onClick(btDzest, &TNodalasSar::btDzestClick);
  onClick(btClose, &Form::close);
  onClick(Prvietotdotogrupuuzpirmolmeni1, &TNodalasSar::Prvietotdotogrupuuzpirmolmeni1Click);
  Ensure(n_departEdit, this);
}

void TNodalasSar::FormShow() { stayBelowMainWindow(MainFormDati->NotMaximize); }

void TNodalasSar::fillTree() {
  FillHierarchyTree(kind_.fillMode, TreeView1, 0, 0, kind_.include3D, UseAllStationsRight);
}

void TNodalasSar::openRecord(Key key, Right saveRight) {
  n_departEdit->Isn = key;
  n_departEdit->SaveRight = saveRight;
  n_departEdit->showModal();
  RefreshSelectedNodeText();
}

void TNodalasSar::btNewClick() {
  requireRight(Right::Add);
  const Key key = InsertStation(0);
  QTreeWidgetItem* node = NewTreeNode(kNewStationName, key);
  TreeView1->addTopLevelItem(node);
  select(node);
  openRecord(key, Right::Add);
}

void TNodalasSar::btJaunsZemTekosaClick() {
  requireRight(Right::Add);
  QTreeWidgetItem* parent = selectedNode();
  if (!parent) return;
  const Key key = InsertStation(NodeKey(parent));
  parent->addChild(NewTreeNode(kNewSubStationName, key));
  SelectNodeByIsn(key);
  openRecord(key, Right::Add);
}

void TNodalasSar::btEditClick() {
  requireRight(Right::Edit);
  if (!selectedNode()) return;
  checkEditable(selectedKey());
  openRecord(selectedKey(), Right::Edit);
}

void TNodalasSar::btDzestClick() {
  requireRight(Right::Delete);
  const Key key = selectedKey();
  checkDeletable(key, "Dzēst nedrīkst, dotajai stacijai ir pakārtotās stacijas !!!");
  const QString name = trimmedText(selectedNode());
  if (!Ask("Vai tiešām vēlaties dzēst " + name + " ?", "DZĒŠANAS PAZIŅOJUMS")) return;
  if (deleteOrTell([&] { DeleteStation(key, name); })) delete selectedNode();
}

void TNodalasSar::Prvietotdotogrupuuzpirmolmeni1Click() {
  if (!CanAdd) throw Refusal{kind_.noRightToMove};
  QTreeWidgetItem* node = selectedNode();
  if (!node) return;
  if (!Ask("Vai tiešām vēlaties pārvietot šo staciju uz pirmo līmeni ?", "Staciju pārvietošana")) {
    return;
  }
  MoveToTopLevel(kind_.table, NodeKey(node));
  if (QTreeWidgetItem* from = node->parent()) {
    from->removeChild(node);
  } else {
    TreeView1->takeTopLevelItem(TreeView1->indexOfTopLevelItem(node));
  }
  TreeView1->insertTopLevelItem(0, node);
  select(node);
  ShowMessage("Pārvietošana notikusi");
}
