#include "catalogue/group_tree.h"

#include "common/main_form_dati.h"
#include "common/rights.h"

std::vector<Record> GoodsGroupRows() {
  return Db().rows("SELECT ISN, ISPARENT, GNOS FROM N_PRGRUP ORDER BY GNOS COLLATE LV, ISN");
}

Forest VisibleGoodsGroups() {
  const Keys allowed = KeysFoundIn(GetUserInfo(MainFormDati->UserName, UserInfo::GoodsGroups));
  const Forest all = BuildHierarchy(GoodsGroupRows());
  if (allowed.empty()) return all;
  return KeepSubtrees(all, {allowed.begin(), allowed.end()});
}
