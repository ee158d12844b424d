#include "shopfloor/control_list.h"

#include "calendar/work_control.h"
#include "common/main_form_dati.h"
#include "planning/work_plan.h"
#include "platform/db/sql_text.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/clock.h"

namespace {

/// The longest note that the list shows.
constexpr int kNoteLength = 300;

Duration Abs(Duration length) { return length < Duration::zero() ? -length : length; }

}  // namespace

std::vector<Record> ControlStations() {
  return Db().rows(
      "SELECT N_DEPART.ISN, N_DEPART.GNOS FROM N_DEPART WHERE EXISTS (SELECT O_ZQ_PRODUKTS.ISN "
      "FROM O_ZQ_PRODUKTS WHERE O_ZQ_PRODUKTS.ISNODALA = N_DEPART.ISN AND "
      "O_ZQ_PRODUKTS.VAR_DARBU = 1 AND EXISTS (SELECT O_ZQ_DARBI.ISN FROM O_ZQ_DARBI "
      "WHERE O_ZQ_DARBI.ISZQPRODUKTS = O_ZQ_PRODUKTS.ISN)) ORDER BY N_DEPART.GNOS COLLATE LV");
}

void AddControlStatus(Dataset& list) {
  list.addCalculated("Statuss", [](const Record& row) { return StatusOf(row, Now()).status; });
  list.addCalculated("LidzBeigam",
                     [](const Record& row) { return StatusOf(row, Now()).remaining; });
}

void OpenControlList(Dataset& list, const Keys& stations) {
  // Of the work's time records. "+ 0" keeps the server from walking the index of every start to
  // find the earliest one of the work.
  const auto ofRecords = [](const QString& what, const QString& condition = {}) {
    return "(SELECT " + what +
           " FROM O_ZQ_TIME WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBUPLANS.ISZQDARBS" + condition +
           ')';
  };
  QString sql =
      "SELECT N_DEPART.GNOS STACIJA, N_PRODUKTS.GNOS PRODUKTS, O_ZQ_PRODUKTS.TERMINS, "
      "N_DARBS.GNOS DARBS, N_PRGRUP.GNOS DARBA_GRUPA, O_ZQ_DARBI.STUNDU_SK, "
      "O_ZQ_DARBI.DARBINIEKU_SK, O_ZQ_DARBI.STUNDU_SK * O_ZQ_DARBI.DARBINIEKU_SK CILVEKH, "
      "O_ZQ_DARBUPLANS.DARBINIEKI, "
      "IIF(O_ZQ_DARBI.KOMANDA_INDIVID = 1, 'Individ.', N_AGENTS.GNOS) KOMANDA, "
      "O_ZQ_DARBUPLANS.TIME_START, O_ZQ_DARBUPLANS.TIME_END, O_ZQ_DARBUPLANS.ISZQDARBS, "
      "O_ZQ_DARBUPLANS.ISKOMANDA, O_ZQ_DARBUPLANS.ISPRECE, O_ZQ_DARBUPLANS.ISNODALA, "
      "O_ZQ_PRODUKTS.ISPRODUKTS, N_DARBS.ISPRGRUPA, " +
      ofRecords("MIN(O_ZQ_TIME.TIME_START + 0)") + " REAL_TIME_START, " + ofRecords("COUNT(*)") +
      " TIME_RECORDS, " +
      ofRecords("MIN(O_ZQ_TIME.TIME_START + 0)", " AND O_ZQ_TIME.TIME_END IS NULL") +
      " OPEN_START, "
      "O_ZQ_DARBI.KONTROLE_PAPILDLAIKS, O_ZQ_DARBI.KONTROLE_LAIKS, O_ZQ_DARBI.KONTROLE, " +
      BlobStart("O_ZQ_DARBI.PIEZIMES", kNoteLength) +
      " PIEZIMES "
      "FROM O_ZQ_DARBUPLANS "
      "JOIN N_DEPART ON O_ZQ_DARBUPLANS.ISNODALA = N_DEPART.ISN "
      "JOIN O_ZQ_DARBI ON O_ZQ_DARBUPLANS.ISZQDARBS = O_ZQ_DARBI.ISN "
      // Reached from the plan's rows, not from the products with all their finished works.
      "JOIN O_ZQ_PRODUKTS ON O_ZQ_DARBI.ISZQPRODUKTS + 0 = O_ZQ_PRODUKTS.ISN "
      "JOIN N_KLPREC N_PRODUKTS ON O_ZQ_PRODUKTS.ISPRODUKTS = N_PRODUKTS.ISN "
      "JOIN N_KLPREC N_DARBS ON O_ZQ_DARBUPLANS.ISPRECE = N_DARBS.ISN "
      "JOIN N_PRGRUP ON N_DARBS.ISPRGRUPA = N_PRGRUP.ISN "
      "JOIN N_AGENTS ON O_ZQ_DARBUPLANS.ISKOMANDA = N_AGENTS.ISN "
      "WHERE O_ZQ_PRODUKTS.STATUSS = 1 AND O_ZQ_DARBUPLANS.ISKOMANDA > 1 "
      "AND O_ZQ_PRODUKTS.NODOTS_RAZ <= :NOW AND COALESCE(O_ZQ_PRODUKTS.VAR_DARBU, 0) = 1 "
      "AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) != 3 AND COALESCE(O_ZQ_DARBI.NEPIESKIRT_DARBU, 0) != 1 "
      "AND (O_ZQ_DARBUPLANS.TIME_START < :TOMORROW OR EXISTS " +
      ofRecords("O_ZQ_TIME.ISN") + ")";
  if (!stations.empty()) sql += " AND " + InKeys("O_ZQ_DARBUPLANS.ISNODALA", stations);
  sql += " ORDER BY O_ZQ_PRODUKTS.TERMINS, N_PRODUKTS.GNOS COLLATE LV, O_ZQ_DARBUPLANS.TIME_START";
  list.open(sql, {{"NOW", Now()}, {"TOMORROW", Today() + Days{1}}});
}

ControlStatus StatusOf(const Record& row, Moment now) {
  if (row["KONTROLE"] == static_cast<int>(Kontrole::SentToControl)) return {"Kontrole"};
  if (row["TIME_RECORDS"].toInt() == 0) return {"Nav uzsākts"};

  const Duration hours = FromHours(row["STUNDU_SK"].toDouble());
  const Duration extra = row["KONTROLE_PAPILDLAIKS"].toDuration();
  const std::optional<Moment> sent = row["KONTROLE_LAIKS"].toMoment();
  const auto expectedEnd = [&](const Value& start) {
    Moment from = start.toMoment().value_or(kZeroDay);
    return ExpectedEndOfWork(from, hours, sent, extra);
  };

  QString status = "Dienas beigas";
  if (!row["OPEN_START"].isNull()) {
    status = now > expectedEnd(row["OPEN_START"]) ? "Kavējums"
             : extra > Duration::zero()           ? "Labošanā"
                                                  : "Procesā";
  }
  const Duration late = now - expectedEnd(row["REAL_TIME_START"]);
  return {status, (status == "Kavējums" ? "-" : "") + HoursMinutesText(Abs(late))};
}

bool AcceptAndReplan(Key work, Key controller) {
  UnitOfWork unit{Db()};
  if (!AcceptWork(work, controller)) return false;
  const std::optional<Moment> plannedEnd =
      Db().value(
              "SELECT O_ZQ_DARBUPLANS.TIME_END FROM O_ZQ_DARBUPLANS "
              "WHERE O_ZQ_DARBUPLANS.ISZQDARBS = :ISZQDARBI",
              {{"ISZQDARBI", work}})
          .toMoment();
  if (plannedEnd && DayOf(*plannedEnd) > Today()) RecalculateWorkPlan();
  unit.commit();
  return true;
}
