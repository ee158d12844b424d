#include "shopfloor/material_transfer.h"

#include <map>

#include "common/main_form_dati.h"
#include "common/stock.h"
#include "common/work_materials.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/clock.h"
#include "platform/ui/messages.h"
#include "shopfloor/row_locks.h"
#include "shopfloor/transfer_waybill.h"

namespace {

/// What a service line can always give.
constexpr double kServiceStock = 9999999999.99;

/// What the earlier waybills of the work have moved between the two stores, by goods.
std::map<Key, double> MovedBefore(Key work, Key from, Key to) {
  std::map<Key, double> moved;
  for (const Record& row :
       Db().query("SELECT O_PARPRC.ISPRECE, SUM(O_PARPRC.DAUDZUMS) FROM O_PARPAV "
                  "JOIN O_PARPRC ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN "
                  "WHERE O_PARPAV.NR_PAVADZ = :NR_PAVADZ AND O_PARPAV.ISNODALANO = :NO "
                  "AND O_PARPAV.ISNODALAUZ = :UZ GROUP BY O_PARPRC.ISPRECE",
                  {{"NR_PAVADZ", QString::number(work)}, {"NO", from}, {"UZ", to}})) {
    moved[row.at(0).toInt()] = row.at(1).toDouble();
  }
  return moved;
}

/// Takes off each line what was moved before, line by line in their order.
void TakeOff(std::vector<MaterialLine>& lines, std::map<Key, double> moved) {
  for (MaterialLine& line : lines) {
    double& before = moved[line.goods];
    const double taken = std::min(before, line.quantity);
    before -= taken;
    line.quantity -= taken;
  }
  std::erase_if(lines, [](const MaterialLine& line) { return !Exceeds(line.quantity, 0); });
}

}  // namespace

void MoveWorkMaterials(Key work, MaterialMove move) {
  UnitOfWork unit{Db()};
  const bool atStart = move == MaterialMove::AtStart;
  if (atStart) {
    LockWork(work);
    if (IsWorkStarted(work)) return;
  }
  const Key fixedStore = FindStore(atStart ? StoreFlag::Base : StoreFlag::MainDepartment);
  if (fixedStore <= 0) return;
  std::vector<MaterialLine> lines = WorkMaterialLines(work);
  if (lines.empty()) return;

  const Key station = lines.front().station;
  const Key from = atStart ? fixedStore : station;
  const Key to = atStart ? station : fixedStore;
  if (!atStart) TakeOff(lines, MovedBefore(work, from, to));
  if (lines.empty()) return;

  TO_parpavTable writer;
  writer.FromStore = from;
  writer.ToStore = to;
  writer.WaybillDate = Today();
  writer.WaybillNo = QString::number(work);
  writer.LogNote = "ZQ pārvietošana ISZQDARBS=" + QString::number(work);
  writer.UpdateStock = true;
  writer.O_PARPAVInsert();
  for (const MaterialLine& line : lines) {
    const double stock = line.isService ? kServiceStock : GetStockBalance(line.goods, from);
    if (Exceeds(line.quantity, stock)) {
      Db().afterCommit(
          [text = "Pietrūka prece " + line.article + ' ' + line.name] { ShowMessage(text); });
      continue;
    }
    writer.GoodsIsn = line.goods;
    writer.PriceListNo = 1;
    writer.Quantity = line.quantity;
    writer.O_PARPRCInsert();
  }
  unit.commit();
}
