#include "planning/plan_list.h"

#include <algorithm>

#include "calendar/working_time.h"
#include "common/main_form_dati.h"
#include "common/texts.h"
#include "common/work_materials.h"
#include "platform/seat/clock.h"

namespace {

/// A typed number matches a stored one that differs only by the dust of doubles: 7,4 hours of 3
/// workers are 22,2 man-hours.
constexpr double kSameNumber = 0.000001;

// The first real start is taken as MIN(TIME_START + 0): over the bare column the server would walk
// the index of every time record's start for each work that has none.
const QString kSelect =
    "SELECT N_DEPART.GNOS STACIJA, N_PRODUKTS.GNOS PRODUKTS, O_ZQ_PRODUKTS.TERMINS, "
    "N_DARBS.GNOS DARBS, N_PRGRUP.GNOS DARBA_GRUPA, O_ZQ_DARBI.STUNDU_SK, "
    "O_ZQ_DARBI.DARBINIEKU_SK, O_ZQ_DARBI.STUNDU_SK * O_ZQ_DARBI.DARBINIEKU_SK CILVEKH, "
    "O_ZQ_DARBUPLANS.DARBINIEKI, O_ZQ_DARBUPLANS.TIME_START, O_ZQ_DARBUPLANS.TIME_END, "
    "O_ZQ_DARBUPLANS.TIME_END_STARPLAIKS, O_ZQ_DARBUPLANS.ISZQDARBS, O_ZQ_DARBUPLANS.ISKOMANDA, "
    "O_ZQ_DARBUPLANS.ISPRECE, O_ZQ_DARBUPLANS.ISNODALA, O_ZQ_DARBUPLANS.NEPIESKIRT_DARBU, "
    "CASE WHEN O_ZQ_DARBUPLANS.NEPIESKIRT_DARBU = 1 THEN 'Nepiešķirts' "
    "WHEN O_ZQ_DARBUPLANS.NEPIESKIRT_DARBU = 2 THEN 'Iesaldēts' "
    "WHEN O_ZQ_DARBI.KOMANDA_INDIVID = 1 THEN 'Individ.' ELSE N_AGENTS.GNOS END KOMANDA, "
    "O_ZQ_PRODUKTS.ISPRODUKTS, COALESCE(O_ZQ_PRODUKTS.VAR_DARBU, 0) VAR_DARBU, "
    "N_DARBS.ISPRGRUPA, O_ZQ_DARBI.STARPLAIKS, "
    "(SELECT MIN(O_ZQ_TIME.TIME_START + 0) FROM O_ZQ_TIME "
    "WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBUPLANS.ISZQDARBS) REAL_TIME_START "
    "FROM O_ZQ_DARBUPLANS "
    "JOIN N_DEPART ON N_DEPART.ISN = O_ZQ_DARBUPLANS.ISNODALA "
    "JOIN O_ZQ_DARBI ON O_ZQ_DARBI.ISN = O_ZQ_DARBUPLANS.ISZQDARBS "
    "JOIN O_ZQ_PRODUKTS ON O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
    "JOIN N_KLPREC N_PRODUKTS ON N_PRODUKTS.ISN = O_ZQ_PRODUKTS.ISPRODUKTS "
    "JOIN N_KLPREC N_DARBS ON N_DARBS.ISN = O_ZQ_DARBUPLANS.ISPRECE "
    "JOIN N_PRGRUP ON N_PRGRUP.ISN = N_DARBS.ISPRGRUPA "
    "JOIN N_AGENTS ON N_AGENTS.ISN = O_ZQ_DARBUPLANS.ISKOMANDA "
    "WHERE O_ZQ_PRODUKTS.STATUSS = 1 AND COALESCE(O_ZQ_DARBI.KONTROLE, 0) != 3";
const QString kOrder =
    " ORDER BY O_ZQ_PRODUKTS.TERMINS, N_PRODUKTS.GNOS COLLATE LV, O_ZQ_DARBUPLANS.TIME_START";

/// The stored fields of a line, in order.
enum Line {
  MATERIALI,
  STACIJA,
  PRODUKTS,
  TERMINS,
  ISPRECE,
  DARBS,
  ISPRGRUPA,
  DARBA_GRUPA,
  STUNDU_SK,
  STARPLAIKS,
  DARBINIEKU_SK,
  ISZQDARBS,
  DARBINIEKI,
  ISKOMANDA,
  KOMANDA,
  TIME_START,
  TIME_END,
  CILVEKH,
  ISNODALA,
  ISPRODUKTS,
  VAR_DARBU,
  NEPIESKIRT_DARBU,
  TIME_END_STARPLAIKS,
};

FieldList LineFields() {
  using Type = Value::Type;
  const auto text = [](const char* name, int width) {
    return Field{.name = name, .type = Type::Text, .width = width};
  };
  const auto of = [](const char* name, Type type) { return Field{.name = name, .type = type}; };
  return {text("MATERIALI", 10),
          text("STACIJA", 200),
          text("PRODUKTS", 200),
          of("TERMINS", Type::Timestamp),
          of("ISPRECE", Type::Integer),
          text("DARBS", 200),
          of("ISPRGRUPA", Type::Integer),
          text("DARBA_GRUPA", 200),
          of("STUNDU_SK", Type::Number),
          text("STARPLAIKS", 8),
          of("DARBINIEKU_SK", Type::Integer),
          of("ISZQDARBS", Type::Integer),
          text("DARBINIEKI", 250),
          of("ISKOMANDA", Type::Integer),
          text("KOMANDA", 50),
          of("TIME_START", Type::Timestamp),
          of("TIME_END", Type::Timestamp),
          of("CILVEKH", Type::Number),
          of("ISNODALA", Type::Integer),
          of("ISPRODUKTS", Type::Integer),
          of("VAR_DARBU", Type::Integer),
          of("NEPIESKIRT_DARBU", Type::Integer),
          of("TIME_END_STARPLAIKS", Type::Timestamp)};
}

struct Statement {
  QString sql;
  Params params;
};

Statement ListStatement(const PlanFilter& filter) {
  Statement statement{kSelect + JoinConditions({
                                    filter.stations.condition("O_ZQ_DARBUPLANS.ISNODALA"),
                                    filter.workers.nameCondition("O_ZQ_DARBUPLANS.DARBINIEKI"),
                                    filter.teams.condition("O_ZQ_DARBUPLANS.ISKOMANDA"),
                                    filter.works.condition("O_ZQ_DARBUPLANS.ISPRECE"),
                                    filter.workGroups.condition("N_DARBS.ISPRGRUPA"),
                                    filter.products.condition("O_ZQ_PRODUKTS.ISPRODUKTS"),
                                })};
  const auto equals = [&](const QString& expression, const QString& name, double number) {
    statement.sql +=
        " AND ABS(" + expression + " - :" + name + ") < " + QString::number(kSameNumber);
    statement.params.push_back({name, number});
  };
  if (filter.hours) equals("O_ZQ_DARBI.STUNDU_SK", "STUNDU_SK", *filter.hours);
  if (filter.workerCount) equals("O_ZQ_DARBI.DARBINIEKU_SK", "DARBINIEKU_SK", *filter.workerCount);
  if (filter.manHours) {
    equals("O_ZQ_DARBI.STUNDU_SK * O_ZQ_DARBI.DARBINIEKU_SK", "CILVEKH", *filter.manHours);
  }
  if (filter.dates != PlanFilter::Dates::All) {
    const QString column = filter.dates == PlanFilter::Dates::ByStart ? "O_ZQ_DARBUPLANS.TIME_START"
                                                                      : "O_ZQ_DARBUPLANS.TIME_END";
    statement.sql += " AND " + column + " BETWEEN :DAT_NO AND :DAT_LIDZ";
    statement.params.push_back({"DAT_NO", DayOf(filter.from)});
    statement.params.push_back({"DAT_LIDZ", DayOf(filter.to)});
  }
  statement.sql += kOrder;
  return statement;
}

/// Tells a line whether the base store holds its work's materials.
class MaterialsStatus {
 public:
  MaterialsStatus() {
    if (!MainFormDati->StockControlOnAssign) return;
    base_ = FindStore(StoreFlag::Base);
    if (base_ >= 1) lacking_ = PlannedWorksShortOfMaterials(base_);
  }

  QString of(Key work) const {
    if (base_ < 1) return kMaterialsUnknown;
    return lacking_.contains(work) ? kMaterialsShort : kMaterialsThere;
  }

 private:
  Key base_ = 0;
  std::set<Key> lacking_;
};

/// The days off of the teams and lone workers that the plan names.
std::map<Key, DateList> TeamDaysOff() {
  std::map<Key, DateList> daysOff;
  for (const Record& row :
       Db().query("SELECT N_AGENTS.ISN, N_AGENTS.NESTRADA_DATUMS FROM N_AGENTS "
                  "WHERE N_AGENTS.NESTRADA_DATUMS IS NOT NULL AND N_AGENTS.ISN IN "
                  "(SELECT O_ZQ_DARBUPLANS.ISKOMANDA FROM O_ZQ_DARBUPLANS)")) {
    daysOff.emplace(row.key(), DateList{row["NESTRADA_DATUMS"].toText()});
  }
  return daysOff;
}

/// The wait's time of day as hours and minutes: "0:15". Whole days of a longer wait do not show.
QString WaitText(const Value& wait) {
  return HoursMinutesText(TimeOfDay(wait.toMoment().value_or(kZeroDay)));
}

Moment MomentOf(const std::vector<Value>& line, Line field) {
  return line[field].toMoment().value_or(kZeroDay);
}

/// Within the statement's order of deadline and product, the lines go by their own start.
void SortByStart(std::vector<std::vector<Value>>& lines) {
  const auto sameProduct = [](const auto& one, const auto& other) {
    return one[TERMINS] == other[TERMINS] && one[PRODUKTS] == other[PRODUKTS];
  };
  for (auto first = lines.begin(); first != lines.end();) {
    const auto last = std::find_if_not(first, lines.end(),
                                       [&](const auto& line) { return sameProduct(*first, line); });
    std::stable_sort(first, last, [](const auto& one, const auto& other) {
      return MomentOf(one, TIME_START) < MomentOf(other, TIME_START);
    });
    first = last;
  }
}

}  // namespace

PlanList ReadPlanList(const PlanFilter& filter) {
  const Statement statement = ListStatement(filter);
  const MaterialsStatus materials;
  const Moment now = Now();
  PlanList list{.fields = LineFields()};
  Moment latestEnd = now;
  Moment earliestStart = MakeDay(3000, 1, 1);

  for (const Record& row : Db().query(statement.sql, statement.params)) {
    std::vector<Value> line(list.fields.size());
    for (int field = 0; field < std::ssize(line); ++field) {
      if (field == MATERIALI || field == STARPLAIKS) continue;  // worked out below
      line[static_cast<size_t>(field)] = row[list.fields[static_cast<size_t>(field)].name];
    }
    const Moment realStart = row["REAL_TIME_START"].toMoment().value_or(kZeroDay);
    if (realStart > kZeroDay) {
      Moment start = realStart;  // the end counts from the end of a break; the start stays
      const Moment end =
          std::max(GetDarbaBeigas(start, FromHours(row["STUNDU_SK"].toDouble())), now);
      line[TIME_START] = realStart;
      line[TIME_END] = end;
      line[TIME_END_STARPLAIKS] = end + row["STARPLAIKS"].toDuration();
    }
    line[STARPLAIKS] = WaitText(row["STARPLAIKS"]);
    line[MATERIALI] = materials.of(row["ISZQDARBS"].toInt());

    if (const auto end = line[TIME_END_STARPLAIKS].toMoment())
      latestEnd = std::max(latestEnd, *end);
    if (const auto start = line[TIME_START].toMoment()) {
      earliestStart = std::min(earliestStart, *start);
    }
    list.lines.push_back(std::move(line));
  }
  SortByStart(list.lines);

  const Moment firstDay = earliestStart > now ? earliestStart : now;
  list.days = PlanDays{firstDay, latestEnd + Days{1}, MainFormDati->Holidays, TeamDaysOff()};
  return list;
}
