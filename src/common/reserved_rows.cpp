#include "common/reserved_rows.h"

#include "common/error_log.h"

namespace {
constexpr auto kReservedName = "Nav noteikts";
}

void PievienoNav(Connection& db, const QString& table, ReservedRowFailure failure) {
  if (db.row("SELECT ISN FROM " + table + " WHERE ISN = 1")) return;

  Params columns{{"ISN", kReservedRow}, {"GNOS", kReservedName}};
  if (table == "N_KLPREC") columns.push_back({"ISPRGRUPA", kReservedRow});
  try {
    if (db.insert(table, columns) == kReservedRow) return;
  } catch (const DatabaseError& error) {
    if (failure == ReservedRowFailure::Thrown) throw;
    db.afterCommit([text = MessageOf(error)] { ShowError("PievienoNav", "Kļūda :\n" + text); });
  }
  // A shop's trigger may have given the row a key of its own, or refused it as a duplicate name.
  const Key newest =
      db.value("SELECT MAX(ISN) FROM " + table + " WHERE GNOS = :GNOS", columns).toInt();
  if (newest > kReservedRow) db.update(table, newest, {{"ISN", kReservedRow}});
}

void CreateReservedRecords(Connection& db, ReservedRowFailure failure) {
  for (const auto* table :
       {"N_SERTIF",      "N_DEPART",      "N_PRGRUP",      "N_KLGRUPPAP1",  "N_KLIENT",
        "N_PAPILDGRUP1", "N_PAPILDGRUP2", "N_PAPILDGRUP3", "N_PAPILDGRUP4", "N_PAPILDGRUP5",
        "N_PAPILDGRUP6", "N_PAPILDGRUP7", "N_KLPREC",      "N_KLGRUP",      "N_LICENC",
        "N_BANKA",       "N_AGENTS",      "N_MASINA",      "N_USERGROUPS",  "N_TIKLS"}) {
    PievienoNav(db, table, failure);
  }
}
