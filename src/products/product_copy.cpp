#include "products/product_copy.h"

#include "common/change_log.h"
#include "common/copy_row.h"
#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "platform/db/unit_of_work.h"

namespace {

/// A copied work starts afresh at the terminal and in control.
const Params kFreshWork{
    {"KONTROLE", {}},       {"KONTROLE_LAIKS", {}},   {"KONTROLE_PAPILDLAIKS", {}},
    {"ISKONTROLETAJS", {}}, {"KONTROLE_3_LAIKS", {}}, {"FOTO", {}},
    {"PLAN_START", {}}};

void LogCopy(const QString& table, Key copy, Key source, const QString& number) {
  LogRecordChange({.action = LogAction::New,
                   .number = number,
                   .table = table,
                   .key = copy,
                   .note = "Kopē no ISN=" + QString::number(source)});
}

/// The copies of the listed works, in the list's order; works that were not copied are dropped.
Value CopiedList(const QString& list, const std::map<Key, Key>& copies) {
  Keys mapped;
  for (const Key key : ParseKeySet(list)) {
    if (const auto copy = copies.find(key); copy != copies.end()) mapped.push_back(copy->second);
  }
  return mapped.empty() ? Value{} : Value{KeySetText(mapped)};
}

}  // namespace

Key CopyProduct(Key source) {
  UnitOfWork unit{Db()};
  const Record product = Db().row(
      "SELECT O_ZQ_PRODUKTS.GNOS_MAJA, N_KLPREC.GNOS PRODUKTS FROM O_ZQ_PRODUKTS "
      "LEFT JOIN N_KLPREC ON N_KLPREC.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
      "WHERE O_ZQ_PRODUKTS.ISN = :ISN",
      {{"ISN", source}});
  if (!product) ThrowRowIsGone();
  const Key copy = CopyRow(
      "O_ZQ_PRODUKTS", source,
      {{"GNOS_MAJA", CopyText("O_ZQ_PRODUKTS", "GNOS_MAJA", product["GNOS_MAJA"].toText())}});
  LogCopy("O_ZQ_PRODUKTS", copy, source, product["PRODUKTS"].toText());

  struct CopiedWork {
    Key key;
    Value order;
    QString predecessors;
  };
  std::vector<CopiedWork> works;
  std::map<Key, Key> copies;
  for (const Record& work :
       Db().rows("SELECT ISN, ISPRECE, ISPARENT, ISPARENT_LIST FROM O_ZQ_DARBI "
                 "WHERE ISZQPRODUKTS = :ISZQPRODUKTS ORDER BY ISPARENT, ISN",
                 {{"ISZQPRODUKTS", source}})) {
    Params changes = kFreshWork;
    changes.push_back({"ISZQPRODUKTS", copy});
    changes.push_back({"ISPARENT_LIST", {}});
    const Key workCopy = CopyRow("O_ZQ_DARBI", work.key(), changes);
    LogCopy("O_ZQ_DARBI", workCopy, work.key(), work["ISPRECE"].toText());
    copies[work.key()] = workCopy;
    works.push_back({workCopy, work["ISPARENT"], work["ISPARENT_LIST"].toText()});

    for (const Record& material :
         Db().rows("SELECT ISN, ISPRECE FROM O_ZQ_MATERIALI WHERE ISZQDARBI = :ISZQDARBI",
                   {{"ISZQDARBI", work.key()}})) {
      const Key materialCopy = CopyRow("O_ZQ_MATERIALI", material.key(), {{"ISZQDARBI", workCopy}});
      LogCopy("O_ZQ_MATERIALI", materialCopy, material.key(), material["ISPRECE"].toText());
    }
  }

  // Only now is every predecessor's copy known.
  for (const CopiedWork& work : works) {
    const bool follows = work.order.toInt() > 0 || !work.predecessors.isEmpty();
    unit.execute(
        "UPDATE O_ZQ_DARBI SET ISPARENT = :ISPARENT, ISPARENT_LIST = :ISPARENT_LIST "
        "WHERE ISN = :ISN",
        {{"ISPARENT", follows ? work.order : Value{}},
         {"ISPARENT_LIST", CopiedList(work.predecessors, copies)},
         {"ISN", work.key}});
  }
  unit.commit();
  return copy;
}
