#include "common/refused_delete.h"

#include "common/reserved_rows.h"
#include "platform/base/error.h"

void CheckDeletable(Key key) {
  if (key == 0) throw Refusal{"Nav datu, ko dzēst !!!"};
  if (key == kReservedRow) throw Refusal{"Tas ir sistēmas parametrs, dzēst nevar !!!"};
}

QString InUseMessage(const QString& reason) {
  return "Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!\n\n" + reason;
}

void DeleteRefusedIfInUse(const std::function<void()>& remove) {
  try {
    remove();
  } catch (const Error& error) {
    throw Error{InUseMessage(MessageOf(error))};
  }
}
