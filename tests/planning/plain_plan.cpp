#include "planning/plain_plan.h"

#include "calendar/working_time.h"
#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "planning/work_plan.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/clock.h"

namespace {

Moment Later(Moment a, Moment b) { return std::max(a, b); }

bool IsTeamBusy(Key team, Moment start, Moment end, Moment stamp) {
  return !Db().value(
                  "SELECT FIRST 1 1 FROM O_ZQ_DARBUPLANS WHERE ISKOMANDA = :TEAM AND "
                  "TIME_UPDATE = :STAMP AND ((TIME_START <= :S AND TIME_END > :S) OR "
                  "(TIME_END > :E AND TIME_START <= :E) OR (TIME_START >= :S AND TIME_END <= :E))",
                  {{"TEAM", team}, {"STAMP", stamp}, {"S", start}, {"E", end}})
              .isNull();
}

Moment EndWithWait(const Record& work, Moment end) {
  if (work["STARPLAIKS_FLAG"].toInt() == 1) return end + work["STARPLAIKS"].toDuration();
  return GetDarbaBeigas(end, work["STARPLAIKS"].toDuration());
}

struct Choice {
  Key team = 0;
  Moment start = kOpenEnd;
  Moment end{};
};

Choice SearchTeam(const Record& work, Moment earliest, Moment stamp) {
  const Duration length = FromHours(work["STUNDU_SK"].toDouble());
  const int individual = work["KOMANDA_INDIVID"].toInt() != 0 ? 1 : 0;
  const QString skill = "|" + QString::number(work["ISPRECE"].toInt()) + "|";
  const auto candidates = Db().rows(
      "SELECT 1 FLAG, A.ISN ISKOMANDA, CAST('01.01.1900' AS DATE) TIME_START, "
      "CAST('01.01.1900' AS DATE) TIME_END FROM N_AGENTS A "
      "WHERE (:INDIVID = 0 AND EXISTS (SELECT 1 FROM N_AGENTS M WHERE M.ISPARENT = A.ISN) OR "
      ":INDIVID <> 0 AND NOT EXISTS (SELECT 1 FROM N_AGENTS M WHERE M.ISPARENT = A.ISN)) "
      "AND A.DARBU_LIST CONTAINING :SKILL AND NOT EXISTS (SELECT 1 FROM O_ZQ_DARBUPLANS P "
      "WHERE P.ISKOMANDA = A.ISN AND P.TIME_UPDATE = :STAMP AND (P.TIME_START > :EARLIEST OR "
      "P.TIME_END > :EARLIEST)) "
      "UNION SELECT 2, P.ISKOMANDA, P.TIME_START, P.TIME_END FROM O_ZQ_DARBUPLANS P "
      "JOIN N_AGENTS A ON A.ISN = P.ISKOMANDA WHERE A.DARBU_LIST CONTAINING :SKILL AND "
      "P.TIME_UPDATE = :STAMP AND (P.TIME_START > :EARLIEST OR P.TIME_END > :EARLIEST) "
      "ORDER BY 1, 4, 2",
      {{"INDIVID", individual}, {"SKILL", skill}, {"STAMP", stamp}, {"EARLIEST", earliest}});

  Choice chosen;
  for (const Record& row : candidates) {
    const Key agent = row["ISKOMANDA"].toInt();
    if (row["FLAG"].toInt() == 1) {
      Moment start = earliest;
      const Moment end = GetDarbaBeigas(start, length);
      return {agent, start, end};
    }
    Moment start = earliest;
    GetAgentDarbaBeigas(agent, start, length);
    Moment end = GetDarbaBeigas(start, length);
    if (!IsTeamBusy(agent, start, end, stamp)) return {agent, start, end};

    const Moment rowEnd = *row["TIME_END"].toMoment();
    if (rowEnd > earliest) {
      start = rowEnd;
      GetAgentDarbaBeigas(agent, start, length);
      end = GetDarbaBeigas(start, length);
      if (end < chosen.start && !IsTeamBusy(agent, start, end, stamp)) chosen = {agent, start, end};
    }
  }
  return chosen;
}

Params PlanStarted(const Record& work, Moment firstStart) {
  const Key key = work["ISN"].toInt();
  const auto sent = work["KONTROLE_LAIKS"].toMoment();
  const Duration extra = work["KONTROLE_PAPILDLAIKS"].toDuration();
  Moment from = extra > 0ms && sent ? *sent : firstStart;
  const Moment end =
      GetDarbaBeigas(from, extra > 0ms && sent ? extra : FromHours(work["STUNDU_SK"].toDouble()));

  QString names;
  Key team = 1;
  for (const Record& person :
       Db().rows("SELECT DISTINCT W.GNOS DARBINIEKS, C.GNOS, O_ZQ_TIME.ISAGENTS, "
                 "COALESCE(O_ZQ_TIME.ISKOMANDA, 1) KOMANDA FROM O_ZQ_TIME "
                 "JOIN N_AGENTS W ON W.ISN = O_ZQ_TIME.ISAGENTS "
                 "LEFT JOIN N_AGENTS C ON C.ISN = COALESCE(O_ZQ_TIME.ISKOMANDA, 1) "
                 "WHERE O_ZQ_TIME.ISZQDARBI = :W ORDER BY 3, 4",
                 {{"W", key}})) {
    names += person["DARBINIEKS"].toText() + ",";
    team = person["KOMANDA"].toInt() > 1 ? person["KOMANDA"].toInt() : person["ISAGENTS"].toInt();
  }
  names.chop(1);
  return {{"ISKOMANDA", team},
          {"TIME_START", firstStart},
          {"TIME_END", end},
          {"TIME_END_STARPLAIKS", EndWithWait(work, end)},
          {"DARBINIEKI", names.left(250)},
          {"NEPIESKIRT_DARBU", work["NEPIESKIRT"].toInt()},
          {"ISDARBINIEKS", Value{}}};
}

Params PlanWaiting(const Record& work, Moment stamp) {
  const Duration hours = FromHours(work["STUNDU_SK"].toDouble());
  const auto handedOver = work["NODOTS_RAZ"].toMoment();
  Moment earliest = handedOver && *handedOver > stamp ? *handedOver : stamp;
  int notToAssign = work["NEPIESKIRT"].toInt();
  const int own = notToAssign;

  const Keys keys = ParseKeySet(work["ISPARENT_LIST"].toText());
  if (!keys.empty()) {
    const QString list = InKeys("D.ISN", keys);
    const auto predecessors = Db().rows(
        "SELECT P.TIME_END_STARPLAIKS, P.NEPIESKIRT_DARBU, D.KONTROLE, D.KONTROLE_3_LAIKS, "
        "D.STARPLAIKS, D.STARPLAIKS_FLAG FROM O_ZQ_DARBUPLANS P JOIN O_ZQ_DARBI D ON D.ISN = "
        "P.ISZQDARBS WHERE P.TIME_UPDATE = :STAMP AND " +
            list +
            " UNION SELECT D.KONTROLE_3_LAIKS, D.NEPIESKIRT_DARBU, D.KONTROLE, D.KONTROLE_3_LAIKS, "
            "D.STARPLAIKS, D.STARPLAIKS_FLAG FROM O_ZQ_DARBI D WHERE COALESCE(D.KONTROLE, 0) = 3 "
            "AND " +
            list,
        {{"STAMP", stamp}});
    for (const Record& row : predecessors) {
      if (row["NEPIESKIRT_DARBU"].toInt() > 0 && own == 0) notToAssign = 2;
      if (row["KONTROLE"].toInt() == 3) {
        const auto accepted = row["KONTROLE_3_LAIKS"].toMoment();
        if (!accepted) continue;
        Moment from = *accepted;
        const Moment ready = row["STARPLAIKS_FLAG"].toInt() == 1
                                 ? from + row["STARPLAIKS"].toDuration()
                                 : GetDarbaBeigas(from, row["STARPLAIKS"].toDuration());
        earliest = Later(earliest, ready);
      } else {
        earliest = Later(earliest, *row["TIME_END_STARPLAIKS"].toMoment());
      }
    }
  }
  const Moment defaultEnd = GetDarbaBeigas(earliest, hours);

  Choice choice;
  Key fixed = 0;
  if (notToAssign == 1 || notToAssign == 2) {
    choice = {1, earliest, defaultEnd};
  } else if (work["ISDARBINIEKS"].toInt() > 10) {
    fixed = work["ISDARBINIEKS"].toInt();
    choice = {fixed, earliest, defaultEnd};
    const Value latest = Db().value(
        "SELECT MAX(O_ZQ_DARBUPLANS.TIME_END) FROM O_ZQ_DARBUPLANS JOIN O_ZQ_DARBI ON "
        "O_ZQ_DARBI.ISN = O_ZQ_DARBUPLANS.ISZQDARBS WHERE O_ZQ_DARBUPLANS.ISDARBINIEKS = :W AND "
        "O_ZQ_DARBUPLANS.TIME_UPDATE = :STAMP AND O_ZQ_DARBUPLANS.TIME_END > :EARLIEST",
        {{"W", fixed}, {"STAMP", stamp}, {"EARLIEST", earliest}});
    if (const auto end = latest.toMoment()) {
      choice.start = *end;
      choice.end = GetDarbaBeigas(choice.start, hours);
    }
  } else {
    choice = SearchTeam(work, earliest, stamp);
    if (choice.team == 0) choice.end = defaultEnd;
  }

  QString names;
  if (choice.team > 0) {
    if (notToAssign == 2) {
      names = "Iesaldēts";
    } else if (notToAssign == 1) {
      names = "Nepiešķirts";
    } else {
      const bool alone = work["KOMANDA_INDIVID"].toInt() != 0 || fixed != 0;
      for (const Record& person :
           Db().rows(alone ? "SELECT N_AGENTS.GNOS DARBINIEKS FROM N_AGENTS WHERE N_AGENTS.ISN = :A"
                           : "SELECT N_AGENTS.GNOS DARBINIEKS FROM N_AGENTS WHERE "
                             "N_AGENTS.ISPARENT = :A ORDER BY N_AGENTS.ISN",
                     {{"A", choice.team}})) {
        names += person["DARBINIEKS"].toText() + ",";
      }
      names.chop(1);
    }
  }
  return {{"ISKOMANDA", std::max(choice.team, 1)},
          {"TIME_START", choice.start},
          {"TIME_END", choice.end},
          {"TIME_END_STARPLAIKS", EndWithWait(work, choice.end)},
          {"DARBINIEKI", names.left(250)},
          {"NEPIESKIRT_DARBU", notToAssign},
          {"ISDARBINIEKS", fixed == 0 ? Value{} : Value{fixed}}};
}

}  // namespace

void PlainRecalculateWorkPlan() {
  const Moment stamp = Now();
  UnitOfWork unit{Db()};
  Db().execute("DELETE FROM O_ZQ_DARBUPLANS WHERE TIME_UPDATE = :TIME_UPDATE",
               {{"TIME_UPDATE", stamp}});  // the rows of an earlier run of the same moment
  const auto works = Db().rows(
      "SELECT O_ZQ_DARBI.*, O_ZQ_PRODUKTS.ISNODALA, O_ZQ_PRODUKTS.NODOTS_RAZ, "
      "COALESCE(O_ZQ_DARBI.NEPIESKIRT_DARBU, 0) NEPIESKIRT "
      "FROM O_ZQ_PRODUKTS JOIN N_KLPREC PRODUKTS ON PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
      "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN "
      "JOIN N_DEPART ON N_DEPART.ISN = O_ZQ_PRODUKTS.ISNODALA "
      "JOIN N_KLPREC DARBS ON DARBS.ISN = O_ZQ_DARBI.ISPRECE "
      "JOIN N_PRGRUP ON N_PRGRUP.ISN = DARBS.ISPRGRUPA "
      "WHERE O_ZQ_PRODUKTS.STATUSS = 1 AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) != 3 "
      "ORDER BY O_ZQ_PRODUKTS.TERMINS, O_ZQ_DARBI.ISPARENT, O_ZQ_DARBI.ISN");
  for (const Record& work : works) {
    const Key key = work["ISN"].toInt();
    const auto firstStart =
        Db().value(
                "SELECT MIN(O_ZQ_TIME.TIME_START) TIME_START FROM O_ZQ_TIME WHERE "
                "O_ZQ_TIME.ISZQDARBI = :W",
                {{"W", key}})
            .toMoment();
    Params row = firstStart && *firstStart > kZeroDay ? PlanStarted(work, *firstStart)
                                                      : PlanWaiting(work, stamp);
    row.insert(row.end(), {{"ISZQDARBS", key},
                           {"ISNODALA", work["ISNODALA"]},
                           {"ISPRECE", work["ISPRECE"]},
                           {"TIME_UPDATE", stamp}});
    Db().execute(kWritePlanRowSql, row);
  }
  Db().execute("DELETE FROM O_ZQ_DARBUPLANS WHERE TIME_UPDATE IS DISTINCT FROM :TIME_UPDATE",
               {{"TIME_UPDATE", stamp}});
  unit.commit();
}
