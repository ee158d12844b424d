#include "dialogs/list_rows.h"

#include <array>

#include "common/change_log.h"
#include "common/main_form_dati.h"
#include "common/refused_delete.h"
#include "common/reserved_rows.h"
#include "platform/ui/messages.h"

namespace {

/// Where the rows of a list are used, and what a refused delete then says.
struct Use {
  const char* list;
  const char* table;
  const char* column;
  const char* refusal;
};

constexpr std::array<Use, 1> kUses{{
    {"N_ZQ_STADIJA", "O_ZQ_PASUT_HD", "ISSTADIJA",
     "Dzēst nedrīkst, dotā stadija ir piešķirta projektiem !!!"},
}};

[[noreturn]] void ThrowInUse(const QString& table, const QString& detail = {}) {
  for (const Use& use : kUses) {
    if (table == use.list) throw Refusal{use.refusal};
  }
  throw Refusal{InUseMessage(detail)};
}

}  // namespace

bool DeleteListRow(const QString& table, Key key, const QString& name) {
  if (key == kReservedRow) throw Refusal{"Tas ir sistēmas parametrs, dzēst nevar !!!"};
  for (const Use& use : kUses) {
    if (table != use.list) continue;
    const QString sql =
        QString{"SELECT FIRST 1 ISN FROM %1 WHERE %2 = :ISN"}.arg(use.table, use.column);
    if (Db().row(sql, {{"ISN", key}})) ThrowInUse(table);
  }
  if (!Ask("Vai tiešām vēlaties dzēst " + name + " ?")) return false;
  try {
    DeleteAndLog({.number = name, .table = table, .key = key});
  } catch (const DatabaseError& error) {
    if (error.cause() == DatabaseError::Cause::InUse) ThrowInUse(table, MessageOf(error));
    throw;
  }
  return true;
}
