#include "clients/client_record.h"

#include "common/reserved_rows.h"

namespace {

void SetNewClientDefaults(Dataset& client) {
  for (const auto* list : {"ISBANKA", "ISPAPGRUP1", "ISKLGRUPA", "ISLICENC", "ISKLAGENTS"}) {
    client.set(list, kReservedRow);
  }
  for (const auto* flag : {"PIEGADAT", "PIRCEJS", "PERSONA", "NAVAPGRNOD", "NAVAPGRNOD2",
                           "ARZEMPIEG", "PZ_NELEGALIZ"}) {
    client.set(flag, "F");
  }
  client.set("SPECPVNLIKME", -1);
  client.set("ISAPMAKSVEIDS", kReservedRow);
}

}  // namespace

ClientRecordMode ModeOf(Key isn) {
  if (isn == 0) return ClientRecordMode::New;
  return isn < 0 ? ClientRecordMode::Copy : ClientRecordMode::Edit;
}

void OpenClientRecord(Dataset& client, Key isn) {
  client.openRow(std::abs(isn));
  switch (ModeOf(isn)) {
    case ClientRecordMode::New:
      client.append();
      SetNewClientDefaults(client);
      break;
    case ClientRecordMode::Copy:
      client.appendCopy();
      // Columns that only the sibling product writes.
      client.set("ISNDOS", {});
      client.set("WEB_ID", {});
      break;
    case ClientRecordMode::Edit:
      if (!client.edit()) ThrowRowIsGone();
      break;
  }
}
