#include "workers/ui/agenti_sar.h"

#include "common/hierarchy.h"
#include "common/ui/hierarchy_tree.h"
#include "dialogs/ui/find_n_klient.h"
#include "platform/ui/messages.h"
#include "workers/agents.h"
#include "workers/tree_rows.h"
#include "workers/ui/agents_edit.h"

TAgentiSar::TAgentiSar(QWidget* owner)
    : TreeWindow(owner, "Darbinieku un komandu saraksts",
                 {.table = "N_AGENTS",
                  .rightCode = kAgentsRight,
                  .fillMode = kAgentsMode,
                  .include3D = true,
                  .noRightToMove = "Jums nav tiesības pārvietot aģentus !!!",
                  .rows = kAgentsRows}) {
  resize(678, 541);
  onClick(btNew, &TAgentiSar::btNewClick);
  onClick(btCopy, &TAgentiSar::btCopyClick);
  onClick(btNewSub, &TAgentiSar::btNewSubClick);
  onClick(btEdit, &TAgentiSar::btEditClick);
  onClick(btDelete, &TAgentiSar::btDeleteClick);
  onClick(btMeklet, &TAgentiSar::btMekletClick);
  onClick(btClose, &Form::close);
  Ensure(n_agentsEdit, this);
}

void TAgentiSar::openRecord(Key key, Right saveRight) {
  n_agentsEdit->Isn = key;
  n_agentsEdit->SaveRight = saveRight;
  n_agentsEdit->showModal();
}

void TAgentiSar::btNewClick() {
  requireRight(Right::Add);
  const Key key = InsertAgent(0, kNewAgentName);
  QTreeWidgetItem* node = NewTreeNode(kNewAgentName, key);
  TreeView1->addTopLevelItem(node);
  select(node);
  openRecord(key, Right::Add);
  // The new row takes its place among the workers by name.
  refill();
  SelectNodeByIsn(n_agentsEdit->Isn);
}

void TAgentiSar::btNewSubClick() {
  requireRight(Right::Add);
  QTreeWidgetItem* team = selectedNode();
  if (!team) return;
  const Key key = InsertAgent(NodeKey(team), kNewMemberName);
  team->addChild(NewTreeNode(kNewMemberName, key));
  SelectNodeByIsn(key);
  openRecord(key, Right::Add);
  RefreshSelectedNodeText();
}

void TAgentiSar::btEditClick() {
  requireRight(Right::Edit);
  if (!selectedNode()) return;
  checkEditable(selectedKey());
  openRecord(selectedKey(), Right::Edit);
  RefreshSelectedNodeText();
}

void TAgentiSar::btDeleteClick() {
  requireRight(Right::Delete);
  const Key key = selectedKey();
  checkDeletable(key, "Dzēst nedrīkst, dotajam aģentam ir apakšaģenti !!!");
  if (StoredParent("N_AGENTS", key) >= 1) {
    DetachAgent(key);
    refill();
    return;
  }
  if (!Ask("Vai tiešām vēlaties dzēst " + trimmedText(selectedNode()) + " ?",
           "DZĒŠANAS PAZIŅOJUMS")) {
    return;
  }
  DeleteAgent(key);
  delete selectedNode();
}

void TAgentiSar::btMekletClick() {
  TFindN_KLIENT& box = Ensure(FindN_KLIENT, this);
  box.showModal();
  const Key found = FindAgent(box.searchText());
  if (found == 0) throw Refusal{"Nav atrasts !!!"};
  SelectNodeByIsn(found);
}

void TAgentiSar::btCopyClick() {
  requireRight(Right::Add);
  const Key source = selectedKey();
  if (source == 0) throw Refusal{"Nav datu no kā kopēt !!!"};
  const Key copy = CopyAgent(source);
  refill();
  SelectNodeByIsn(copy);
}
