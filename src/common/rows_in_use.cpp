#include "common/rows_in_use.h"

#include <map>
#include <vector>

#include "common/main_form_dati.h"

namespace {

struct Reference {
  const char* table;
  const char* column;
};

/// For each table whose rows the program deletes, the columns of our schema's foreign keys that
/// point at it.
const std::map<QString, std::vector<Reference>>& References() {
  static const std::map<QString, std::vector<Reference>> references{
      {"N_AGENTS",
       {{"N_KLIENT", "ISKLAGENTS"},
        {"O_ZQ_DARBI", "ISDARBINIEKS"},
        {"O_ZQ_DARBI", "ISKONTROLETAJS"},
        {"O_ZQ_TIME", "ISAGENTS"},
        {"O_ZQ_TIME", "ISKOMANDA"}}},
      {"N_DEPART",
       {{"O_ZQ_PRODUKTS", "ISNODALA"},
        {"O_ZQ_TIME", "ISNODALA"},
        {"O_TEKATLIK", "ISNODALA"},
        {"O_PARPAV", "ISNODALANO"},
        {"O_PARPAV", "ISNODALAUZ"},
        {"O_PAVADZ", "ISNODALA"}}},
      {"N_KLIENT",
       {{"N_KL_STRV", "ISKLIENT"},
        {"N_KLPREC", "ISPRKLIENT"},
        {"N_KLPREC", "ISPRLOGISTIKA"},
        {"O_ZQ_PASUT_HD", "ISKLIENT"},
        {"O_ZQ_SPEC", "ISKLIENT"},
        {"O_PAVADZ", "ISKLIENT"},
        {"O_PAVOUT", "ISKLIENT"},
        {"O_APMAKS", "ISKLIENT"}}},
      {"N_KLPREC",
       {{"O_ZQ_SPEC", "ISPRODUKTS"},
        {"O_ZQ_SPEC", "ISPRECE"},
        {"O_ZQ_PRODUKTS", "ISPRODUKTS"},
        {"O_ZQ_DARBI", "ISPRECE"},
        {"O_ZQ_MATERIALI", "ISPRECE"},
        {"O_TEKATLIK", "ISPRECE"},
        {"O_MINIMUMI", "ISPRECE"},
        {"O_PARPRC", "ISPRECE"},
        {"O_PASPRC", "ISPRECE"},
        {"O_PRECE", "ISPRECE"}}},
      {"N_PRGRUP", {{"N_KLPREC", "ISPRGRUPA"}}},
      {"N_ZQ_STADIJA", {{"O_ZQ_PASUT_HD", "ISSTADIJA"}}},
      {"O_ZQ_PASUT_HD", {{"O_ZQ_PRODUKTS", "ISZQPASUTHD"}}},
      {"O_ZQ_PRODUKTS", {{"O_ZQ_DARBI", "ISZQPRODUKTS"}}},
  };
  return references;
}

}  // namespace

QStringList ReferencesTo(const QString& table) {
  QStringList columns;
  if (const auto found = References().find(table); found != References().end()) {
    for (const auto& [user, column] : found->second) columns << QString{user} + '.' + column;
  }
  return columns;
}

void ThrowIfInUse(const QString& table, Key key) {
  QStringList cases;
  for (const QString& column : ReferencesTo(table)) {
    cases << QString{"WHEN EXISTS (SELECT 1 FROM %1 WHERE %2 = :ISN) THEN '%2'"}.arg(
        column.section('.', 0, 0), column);
  }
  if (cases.isEmpty()) return;
  const Value user =
      Db().value("SELECT CASE " + cases.join(' ') + " END FROM RDB$DATABASE", {{"ISN", key}});
  if (!user.isNull()) {
    throw DatabaseError{"Ierakstu izmanto " + user.toText(), DatabaseError::Cause::InUse};
  }
}
