#include "clients/client_delete.h"

#include "common/main_form_dati.h"
#include "common/reserved_rows.h"
#include "common/rows_in_use.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/messages.h"

bool DeleteClient(Key client, const QString& name) {
  if (client == 0) throw Refusal{"Nav datu, ko dzēst !!!"};
  if (client == kReservedRow) throw Refusal{"Tas ir sistēmas parametrs, dzēst nevar !!!"};
  if (!Ask("Vai tiešām vēlaties dzēst " + name + " ?")) return false;
  try {
    UnitOfWork unit{Db()};
    ThrowIfInUse("N_KLIENT", client);
    Db().remove("N_KLIENT", client);  // one that another seat deleted is simply gone
    unit.commit();
  } catch (const Error& error) {
    throw Error{"Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!\n\n" +
                MessageOf(error)};
  }
  return true;
}
