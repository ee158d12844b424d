// Deleting goods rows. The rest of goods_record.h is in goods_record.cpp.

#include "common/change_log.h"
#include "common/main_form_dati.h"
#include "common/refused_delete.h"
#include "common/reserved_rows.h"
#include "common/rows_in_use.h"
#include "goods/goods_record.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/messages.h"

namespace {

void DeleteOne(const Record& goods) {
  const Key key = goods.key();
  UnitOfWork unit{Db()};
  unit.execute("DELETE FROM O_MINIMUMI WHERE ISPRECE = :ISPRECE", {{"ISPRECE", key}});
  ThrowIfInUse("N_KLPREC", key);
  if (Db().remove("N_KLPREC", key)) {
    LogRecordChange({.action = LogAction::Deleted,
                     .table = "N_KLPREC",
                     .key = key,
                     .note = goods["ARTIKULS"].toText() + '|' + goods["GNOS"].toText(),
                     .goods = key});
  }
  unit.commit();
}

}  // namespace

bool DeleteGoods(const Record& current, const std::vector<Record>& rows) {
  if (current.key() == 0) {
    ShowMessage("Nav datu, ko dzēst !!!");
    return false;
  }
  if (std::ranges::any_of(rows, [](const Record& row) { return row.key() == kReservedRow; })) {
    throw Refusal{"Tas ir sistēmas parametrs, dzēst nevar !!!"};
  }
  if (!Ask("Vai tiešām vēlaties dzēst " + current["GNOS"].toText() + " (un iezīmētos) )?",
           "DZĒŠANAS PAZIŅOJUMS")) {
    return false;
  }
  for (const Record& row : rows) {
    try {
      DeleteOne(row);
    } catch (const DatabaseError& error) {
      ShowMessage(InUseMessage(MessageOf(error)));
      break;
    }
  }
  return true;
}
