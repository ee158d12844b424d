#include "catalogue/groups.h"

#include <algorithm>

#include "catalogue/group_tree.h"
#include "common/change_log.h"
#include "common/main_form_dati.h"
#include "common/refused_delete.h"
#include "platform/ui/messages.h"

namespace {

Keys GroupAndBelow(const std::vector<Record>& rows, Key group) {
  return group == 0 ? Keys{} : KeyAndDescendants(BuildHierarchy(rows), group);
}

}  // namespace

std::vector<Record> PossibleParentGroups(Key group) {
  std::vector<Record> rows = GoodsGroupRows();
  const Keys excluded = GroupAndBelow(rows, group);
  std::erase_if(rows, [&](const Record& row) { return std::ranges::count(excluded, row.key()); });
  return rows;
}

Key SaveGoodsGroup(Dataset& group) {
  group.flush();
  const QString name = group["GNOS"].toText();
  if (name.isEmpty()) throw Refusal{"Nav ievadīts grupas nosaukums !!!", "GNOS"};
  const Key parent = group["ISPARENT"].toInt();
  if (parent != 0 && std::ranges::count(GroupAndBelow(GoodsGroupRows(), group.key()), parent)) {
    throw Refusal{"Grupu nevar pakārtot tai pašai vai tās apakšgrupai !!!", "ISPARENT"};
  }
  StampCreation(group);
  return PostAndLog(group, {.number = name});
}

bool DeleteGoodsGroup(Key group, const QString& name) {
  CheckDeletable(group);
  const Params key{{"ISN", group}};
  if (Db().row("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE ISPARENT = :ISN AND ISN <> :ISN", key)) {
    throw Refusal{"Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!"};
  }
  if (Db().row("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ISPRGRUPA = :ISN", key)) {
    throw Refusal{"Dzēst nedrīkst, dotajā grupā ir preces !!!"};
  }
  if (!Ask("Vai tiešām vēlaties dzēst " + name.trimmed() + " ?", "DZĒŠANAS PAZIŅOJUMS")) {
    return false;
  }
  try {
    DeleteAndLog({.table = "N_PRGRUP", .key = group, .note = name.trimmed()});
  } catch (const DatabaseError& error) {
    throw Refusal{InUseMessage(MessageOf(error))};
  }
  return true;
}
