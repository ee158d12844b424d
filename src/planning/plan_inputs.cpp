#include "planning/plan_inputs.h"

#include <set>

#include "common/main_form_dati.h"

namespace {

/// A memo as a short text where it fits, so that most rows need no blob of their own.
QString Memo(const QString& column, const QString& alias) {
  return "CASE WHEN CHAR_LENGTH(" + column + ") <= 1000 THEN CAST(" + column +
         " AS VARCHAR(1000)) END " + alias + ", " + column;
}

/// The memo of the pair of columns that Memo() selects, from the first of them.
QString ReadMemo(const Query& row, size_t column) {
  if (!row.isNull(column)) return row.at(column).toText();
  return row.isNull(column + 1) ? QString{} : row.at(column + 1).toText();
}

constexpr auto kOpenWorksFrom =
    " FROM O_ZQ_PRODUKTS"
    " JOIN N_KLPREC PRODUKTS ON PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS"
    " JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN"
    " JOIN N_DEPART ON N_DEPART.ISN = O_ZQ_PRODUKTS.ISNODALA"
    " JOIN N_KLPREC DARBS ON DARBS.ISN = O_ZQ_DARBI.ISPRECE"
    " JOIN N_PRGRUP ON N_PRGRUP.ISN = DARBS.ISPRGRUPA"
    " WHERE O_ZQ_PRODUKTS.STATUSS = 1 AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) != 3";

void ReadWorks(PlanInputs& inputs) {
  std::unordered_map<Key, size_t> index;
  for (Query row = Db().query(kWorkListSql); row.next();) {
    OpenWork work{.work = row.at(0).toInt(),
                  .item = row.at(1).toInt(),
                  .station = row.at(2).toInt(),
                  .handedOver = row.at(3).toMoment(),
                  .hours = FromHours(row.at(4).toDouble()),
                  .sentToControl = row.at(5).toMoment(),
                  .extraTime = row.at(6).toDuration(),
                  .wait = row.at(7).toDuration(),
                  .waitInCalendarTime = row.at(8).toInt() == 1,
                  .predecessors = ParseKeySet(ReadMemo(row, 9)),
                  .individual = row.at(11).toInt() != 0,
                  .fixedWorker = row.at(12).toInt() > 10 ? row.at(12).toInt() : 0,
                  .notToAssign = row.at(13).toInt()};
    index[work.work] = inputs.works.size();
    inputs.works.push_back(std::move(work));
  }

  // One row for each worker and team that recorded time on an open work, with its first start.
  const QString people =
      "SELECT O_ZQ_TIME.ISZQDARBI, O_ZQ_TIME.ISAGENTS, COALESCE(O_ZQ_TIME.ISKOMANDA, 1), "
      "MIN(O_ZQ_TIME.TIME_START) FROM O_ZQ_TIME JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISN = "
      "O_ZQ_TIME.ISZQDARBI JOIN O_ZQ_PRODUKTS ON O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
      "JOIN N_AGENTS ON N_AGENTS.ISN = O_ZQ_TIME.ISAGENTS "
      "WHERE O_ZQ_PRODUKTS.STATUSS = 1 AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) != 3 "
      "GROUP BY 1, 2, 3 ORDER BY 1, 2, 3";
  for (Query row = Db().query(people); row.next();) {
    const auto found = index.find(row.at(0).toInt());
    if (found == index.end()) continue;
    OpenWork& work = inputs.works[found->second];
    work.people.push_back({row.at(1).toInt(), row.at(2).toInt()});
    if (const auto start = row.at(3).toMoment()) {
      work.firstStart = work.firstStart ? std::min(*work.firstStart, *start) : *start;
    }
  }

  std::set<Key> waitedFor;
  for (const OpenWork& work : inputs.works) {
    for (const Key key : work.predecessors) {
      if (!index.contains(key)) waitedFor.insert(key);
    }
  }
  if (waitedFor.empty()) return;
  const QString accepted =
      "SELECT O_ZQ_DARBI.ISN, O_ZQ_DARBI.KONTROLE_3_LAIKS, O_ZQ_DARBI.STARPLAIKS, "
      "O_ZQ_DARBI.STARPLAIKS_FLAG, O_ZQ_DARBI.NEPIESKIRT_DARBU FROM O_ZQ_DARBI "
      "WHERE COALESCE(O_ZQ_DARBI.KONTROLE, 0) = 3 AND " +
      InKeys("O_ZQ_DARBI.ISN", Keys(waitedFor.begin(), waitedFor.end()));
  for (Query row = Db().query(accepted); row.next();) {
    inputs.accepted[row.at(0).toInt()] = {.acceptedAt = row.at(1).toMoment(),
                                          .wait = row.at(2).toDuration(),
                                          .waitInCalendarTime = row.at(3).toInt() == 1,
                                          .notToAssign = row.at(4).toInt()};
  }
}

void ReadAgents(PlanInputs& inputs) {
  const QString select = "SELECT N_AGENTS.ISN, N_AGENTS.GNOS, N_AGENTS.ISPARENT, " +
                         Memo("N_AGENTS.DARBU_LIST", "SKILLS") + ", " +
                         Memo("N_AGENTS.NESTRADA_DATUMS", "DAYS_OFF") +
                         " FROM N_AGENTS ORDER BY N_AGENTS.ISN";
  std::vector<std::pair<Key, Key>> parents;
  for (Query row = Db().query(select); row.next();) {
    const Key key = row.at(0).toInt();
    inputs.agents[key] = {.key = key,
                          .name = row.at(1).toText(),
                          .skills = ReadMemo(row, 3),
                          .daysOff = DateList{ReadMemo(row, 5)}};
    parents.emplace_back(key, row.at(2).toInt());
  }
  for (const auto& [member, team] : parents) {
    if (const auto found = inputs.agents.find(team); found != inputs.agents.end()) {
      found->second.members.push_back(member);
    }
  }
}

}  // namespace

const QString kWorkListSql =
    QString{
        "SELECT O_ZQ_DARBI.ISN, O_ZQ_DARBI.ISPRECE, O_ZQ_PRODUKTS.ISNODALA, "
        "O_ZQ_PRODUKTS.NODOTS_RAZ, O_ZQ_DARBI.STUNDU_SK, O_ZQ_DARBI.KONTROLE_LAIKS, "
        "O_ZQ_DARBI.KONTROLE_PAPILDLAIKS, O_ZQ_DARBI.STARPLAIKS, O_ZQ_DARBI.STARPLAIKS_FLAG, "} +
    Memo("O_ZQ_DARBI.ISPARENT_LIST", "PREDECESSORS") +
    ", O_ZQ_DARBI.KOMANDA_INDIVID, O_ZQ_DARBI.ISDARBINIEKS, "
    "COALESCE(O_ZQ_DARBI.NEPIESKIRT_DARBU, 0)" +
    kOpenWorksFrom + " ORDER BY O_ZQ_PRODUKTS.TERMINS, O_ZQ_DARBI.ISPARENT, O_ZQ_DARBI.ISN";

PlanInputs ReadPlanInputs(Moment stamp) {
  PlanInputs inputs{.stamp = stamp};
  ReadWorks(inputs);
  ReadAgents(inputs);
  return inputs;
}
