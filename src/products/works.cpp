#include "products/works.h"

#include <set>

#include "calendar/predecessors.h"
#include "common/main_form_dati.h"
#include "platform/db/unit_of_work.h"

namespace {

/// The works of the product that wait for the work, directly or through others.
std::set<Key> WorksWaitingFor(Key product, Key work) {
  std::map<Key, Keys> predecessors;
  for (const Record& row :
       Db().rows("SELECT O_ZQ_DARBI.ISN, O_ZQ_DARBI.ISPARENT_LIST FROM O_ZQ_DARBI "
                 "WHERE O_ZQ_DARBI.ISZQPRODUKTS = :ISZQPRODUKTS",
                 {{"ISZQPRODUKTS", product}})) {
    predecessors[row.key()] = ParseKeySet(row["ISPARENT_LIST"].toText());
  }
  std::set<Key> waiting;
  if (work == 0) return waiting;
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [candidate, listed] : predecessors) {
      if (waiting.contains(candidate)) continue;
      const bool waits = std::ranges::any_of(
          listed, [&](Key key) { return key == work || waiting.contains(key); });
      if (waits) {
        waiting.insert(candidate);
        grew = true;
      }
    }
  }
  return waiting;
}

const auto kWaitsForItself = "Darbs nevar būt jādara pēc sevis paša !!!";

}  // namespace

void CheckWork(const Dataset& work) {
  if (work["ISZQPRODUKTS"].toInt() == 0) {
    throw Refusal{"Nav ievadīts produkts, kam piesaistīt darbu !!!", "btDarbs"};
  }
  if (work["ISPRECE"].toInt() == 0) throw Refusal{"Nav izvēlēts darbs !!!", "btDarbs"};
  // A negative length would end the work before it starts, in the plan and at the terminal.
  if (work["DARBINIEKU_SK"].toDouble() < 0) {
    throw Refusal{"Darbinieku skaits nevar būt negatīvs !!!", "DARBINIEKU_SK"};
  }
  if (work["STUNDU_SK"].toDouble() < 0) {
    throw Refusal{"Stundu skaits nevar būt negatīvs !!!", "STUNDU_SK"};
  }
  CheckPredecessors(work["ISZQPRODUKTS"].toInt(), work.key(),
                    ParseKeySet(work["ISPARENT_LIST"].toText()));
}

void RecalcWorkOrder(Key product) {
  UnitOfWork unit{Db()};
  for (const Record& row :
       Db().rows("SELECT O_ZQ_DARBI.ISN, O_ZQ_DARBI.ISPARENT_LIST FROM O_ZQ_DARBI "
                 "WHERE O_ZQ_DARBI.ISZQPRODUKTS = :ISZQPRODUKTS",
                 {{"ISZQPRODUKTS", product}})) {
    unit.execute(
        "UPDATE O_ZQ_DARBI SET ISPARENT = :ISPARENT WHERE ISN = :ISN",
        {{"ISPARENT", GetParentFromList(row["ISPARENT_LIST"].toText())}, {"ISN", row.key()}});
  }
  unit.commit();
}

std::vector<Record> PredecessorChoices(Key product, Key work) {
  const std::set<Key> waiting = WorksWaitingFor(product, work);
  std::vector<Record> choices = Db().rows(
      "SELECT O_ZQ_DARBI.ISN, N_KLPREC.GNOS FROM O_ZQ_DARBI, N_KLPREC "
      "WHERE O_ZQ_DARBI.ISPRECE = N_KLPREC.ISN AND O_ZQ_DARBI.ISZQPRODUKTS = :ISZQPRODUKTS "
      "AND O_ZQ_DARBI.ISN != :ISN ORDER BY O_ZQ_DARBI.ISPARENT",
      {{"ISZQPRODUKTS", product}, {"ISN", work}});
  std::erase_if(choices, [&](const Record& row) { return waiting.contains(row.key()); });
  return choices;
}

void CheckPredecessors(Key product, Key work, const Keys& predecessors) {
  const std::set<Key> waiting = WorksWaitingFor(product, work);
  const bool circular = std::ranges::any_of(
      predecessors, [&](Key key) { return (work != 0 && key == work) || waiting.contains(key); });
  if (circular) throw Refusal{kWaitsForItself};
}
