#include "shopfloor/terminal_state.h"

#include <map>

#include "calendar/predecessors.h"
#include "calendar/work_control.h"
#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "common/reserved_rows.h"
#include "common/work_materials.h"
#include "platform/seat/clock.h"

namespace {

/// Skills that stand further into the list than this are not looked at.
constexpr qsizetype kSkillsReach = 10000;

/// The catalogue works among the worker's skills.
Keys SkillKeys(const QString& skills) {
  Keys keys;
  for (const Key key : ParseKeySet(skills)) {
    const qsizetype place = skills.indexOf(KeySetText({key}));
    if (place >= 0 && place + 1 < kSkillsReach) keys.push_back(key);
  }
  return keys;
}

/// Whether none of the candidate's predecessors in its own product is unfinished.
bool PredecessorsFinished(const Record& candidate, const std::map<Key, Key>& unfinished) {
  const Key product = candidate["ISZQPRODUKTS"].toInt();
  return std::ranges::none_of(ParseKeySet(candidate["ISPARENT_LIST"].toText()), [&](Key key) {
    const auto found = unfinished.find(key);
    return found != unfinished.end() && found->second == product;
  });
}

}  // namespace

TerminalWorker::TerminalWorker(const Record& row)
    : key(row["ISN"].toInt()),
      name(row["GNOS"].toText()),
      team(row["ISPARENT"].toInt()),
      skills(row["DARBU_LIST"].toText()),
      daysOff(row["NESTRADA_DATUMS"].toText()) {}

TerminalDecision DecideWorkerState(const TerminalWorker& worker) {
  if (worker.key <= kReservedRow) return {};
  if (worker.daysOff.contains(DateText(Today()))) return {ScreenState::SeeManager};

  const Record open = Db().row(
      "SELECT FIRST 1 O_ZQ_TIME.ISZQDARBI, O_ZQ_DARBI.KONTROLE FROM O_ZQ_TIME "
      "JOIN O_ZQ_DARBI ON O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN "
      "WHERE O_ZQ_TIME.ISAGENTS = :ISAGENTS AND O_ZQ_TIME.TIME_END IS NULL "
      "ORDER BY O_ZQ_TIME.ISN DESC",
      {{"ISAGENTS", worker.key}});
  if (open) {
    const bool inControl = open["KONTROLE"] == static_cast<int>(Kontrole::SentToControl);
    return {inControl ? ScreenState::InControl : ScreenState::Working, open["ISZQDARBI"].toInt()};
  }

  const Record paused = Db().row(
      "SELECT FIRST 1 FLAG, ISZQDARBI FROM ("
      "SELECT 1 FLAG, O_ZQ_TIME.ISN, O_ZQ_TIME.ISZQDARBI FROM O_ZQ_TIME "
      "JOIN O_ZQ_DARBI ON O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN "
      "WHERE O_ZQ_TIME.ISAGENTS = :ISAGENTS AND O_ZQ_TIME.TIME_END IS NOT NULL "
      "AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) <> 3 "
      "UNION ALL "
      "SELECT 2 FLAG, O_ZQ_TIME.ISN, O_ZQ_TIME.ISZQDARBI FROM O_ZQ_TIME "
      "JOIN O_ZQ_DARBI ON O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN "
      "JOIN N_AGENTS ON O_ZQ_TIME.ISAGENTS = N_AGENTS.ISN "
      "WHERE N_AGENTS.ISPARENT = :ISPARENT AND N_AGENTS.ISPARENT IS NOT NULL "
      "AND N_AGENTS.ISPARENT <> 0 AND O_ZQ_TIME.ISAGENTS <> :ISAGENTS "
      "AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) <> 3) "
      "ORDER BY FLAG, ISN DESC",
      {{"ISAGENTS", worker.key}, {"ISPARENT", worker.team}});
  if (paused) {
    const bool own = paused["FLAG"] == 1;
    return {own ? ScreenState::MayContinue : ScreenState::MayStart, paused["ISZQDARBI"].toInt()};
  }

  const Key work = NextNewWork(worker);
  const bool inStock = !MainFormDati->StockControlOnAssign || CheckWorkMaterials(work);
  if (work == 0 || !inStock) return {ScreenState::SeeManager};
  return {ScreenState::MayStart, work};
}

Key NextNewWork(const TerminalWorker& worker) {
  const Keys skills = SkillKeys(worker.skills);
  const QString matches = skills.empty() ? "O_ZQ_DARBI.ISDARBINIEKS = :ISDARBINIEKS"
                                         : "(O_ZQ_DARBI.ISDARBINIEKS = :ISDARBINIEKS OR " +
                                               InKeys("O_ZQ_DARBI.ISPRECE", skills) + ')';
  const std::vector<Record> candidates = Db().rows(
      "SELECT O_ZQ_DARBI.ISN, O_ZQ_DARBI.ISZQPRODUKTS, O_ZQ_DARBI.ISPARENT_LIST "
      "FROM O_ZQ_DARBI "
      // Reached through the worker's own works and skills, which are few, and not through the
      // products, of which most of the works are long finished.
      "JOIN O_ZQ_PRODUKTS ON O_ZQ_DARBI.ISZQPRODUKTS + 0 = O_ZQ_PRODUKTS.ISN "
      "JOIN N_KLPREC N_PRODUKTS ON O_ZQ_PRODUKTS.ISPRODUKTS = N_PRODUKTS.ISN "
      "JOIN N_KLPREC N_DARBS ON O_ZQ_DARBI.ISPRECE = N_DARBS.ISN "
      "JOIN N_DEPART ON O_ZQ_PRODUKTS.ISNODALA = N_DEPART.ISN "
      "WHERE O_ZQ_PRODUKTS.STATUSS = 1 AND O_ZQ_PRODUKTS.NODOTS_RAZ < :NOW "
      "AND COALESCE(O_ZQ_PRODUKTS.VAR_DARBU, 0) = 1 AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) <> 3 "
      "AND COALESCE(O_ZQ_DARBI.NEPIESKIRT_DARBU, 0) <> 1 "
      "AND NOT EXISTS (SELECT O_ZQ_TIME.ISN FROM O_ZQ_TIME "
      "WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN) "
      "AND " +
          matches + " ORDER BY O_ZQ_PRODUKTS.TERMINS, O_ZQ_DARBI.ISPARENT, O_ZQ_DARBI.ISDARBINIEKS",
      {{"NOW", Now()}, {"ISDARBINIEKS", worker.key}});

  Keys predecessors;
  for (const Record& candidate : candidates) {
    const Keys listed = ParseKeySet(candidate["ISPARENT_LIST"].toText());
    predecessors.insert(predecessors.end(), listed.begin(), listed.end());
  }
  const std::map<Key, Key> unfinished = UnfinishedWorks(predecessors);
  const auto first = std::ranges::find_if(
      candidates, [&](const Record& row) { return PredecessorsFinished(row, unfinished); });
  return first == candidates.end() ? 0 : first->key();
}
