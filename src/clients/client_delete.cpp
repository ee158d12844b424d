#include "clients/client_delete.h"

#include "common/main_form_dati.h"
#include "common/refused_delete.h"
#include "common/rows_in_use.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/messages.h"

bool DeleteClient(Key client, const QString& name) {
  CheckDeletable(client);
  if (!Ask("Vai tiešām vēlaties dzēst " + name + " ?")) return false;
  DeleteRefusedIfInUse([client] {
    UnitOfWork unit{Db()};
    ThrowIfInUse("N_KLIENT", client);
    Db().remove("N_KLIENT", client);  // one that another seat deleted is simply gone
    unit.commit();
  });
  return true;
}
