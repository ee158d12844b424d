#include "reports/ui/darba_kavejuma_iemesls.h"

#include "platform/seat/clock.h"

namespace {

Column Count(const QString& field, const QString& heading, const QString& sheet) {
  return {.field = field,
          .heading = heading,
          .width = 15.9_mm,
          .sheet = Integer(sheet),
          .alignment = Qt::AlignHCenter};
}

const std::vector<Column> kColumns{
    {.field = "PRODUKTS", .heading = "Produkts", .width = 29.1_mm, .sheet = Text("PRODUKTS")},
    {.field = "DARBS", .heading = "Darbs", .width = 45.8_mm, .sheet = Text("DARBS")},
    Count("exCikReizesKav", "Cik reizes aizkavējies darbs", "CikReizesAizkavejiesdarbs"),
    Count("Lidz4_h", "Līdz 4h kavējums (reizes)", "Lidz4h_kavejums"),
    Count("No4_8_h", "No 4h-8h kavējums (reizes)", "No4_8h_kavejums"),
    Count("Virs8_h", "Vairāk par 8h kav. (reizes)", "VairakPar8h_kavejums"),
    Count("exNavDarbinieka", "Nav darbinieka (reizes)", "NavDarbinieka"),
    Count("NavMaterialu", "Nav materiālu (reizes)", "NavMaterialu"),
    {.field = "KavetaisLaiks",
     .heading = "Summāri kavētais laiks",
     .width = 15.1_mm,
     .sheet = Text("SummariKavetaisLaiks"),
     .alignment = Qt::AlignHCenter},
};

constexpr Duration kShortDelay = 4h;
constexpr Duration kLongDelay = 8h;

/// How late the work started, or has waited up to now; none when it started on time or early, or
/// when its time has not come.
std::optional<Duration> DelayOf(const Record& row, Moment now) {
  const std::optional<Moment> planned = row["PLAN_START"].toMoment();
  if (!planned || *planned <= kZeroDay || now <= *planned) return std::nullopt;
  const std::optional<Moment> started = row["REAL_START_TIME"].toMoment();
  const Moment actual = started && *started > kZeroDay ? *started : now;
  if (actual <= *planned) return std::nullopt;
  return actual - *planned;
}

/// A count of 1 for the rows whose delay is of the class, and none for the others.
Value InClass(const std::optional<Duration>& delay, Duration above, Duration upTo) {
  return delay && *delay > above && *delay <= upTo ? Value{1} : Value{};
}

}  // namespace

// "+ 0" keeps the server from reading the index of all starts in their order to find the first of
// one work, which on years of records takes seconds for each work.
TPrDarbaKavejumaIemesls::TPrDarbaKavejumaIemesls(QObject* owner)
    : ReportForm(owner, {.title = "Darba kavējuma iemesls ",
                         .select = "SELECT N_PRODUKTS.GNOS PRODUKTS, N_DARBS.GNOS DARBS, "
                                   "O_ZQ_DARBI.PLAN_START, O_ZQ_DARBI.ISN ISZQDARBI, "
                                   "(SELECT MIN(O_ZQ_TIME.TIME_START + 0) FROM O_ZQ_TIME "
                                   " WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN) REAL_START_TIME "
                                   "FROM O_ZQ_PRODUKTS, O_ZQ_DARBI, N_KLPREC N_PRODUKTS, "
                                   "N_KLPREC N_DARBS "
                                   "WHERE O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
                                   "AND O_ZQ_PRODUKTS.ISPRODUKTS = N_PRODUKTS.ISN "
                                   "AND O_ZQ_DARBI.ISPRECE = N_DARBS.ISN "
                                   "AND COALESCE(O_ZQ_PRODUKTS.VAR_DARBU, 0) = 1 "
                                   "AND O_ZQ_DARBI.PLAN_START BETWEEN :DAT_NO AND :DAT_LIDZ ",
                         .tail = " ORDER BY N_PRODUKTS.GNOS COLLATE LV, N_DARBS.GNOS COLLATE LV",
                         .columns = kColumns,
                         .sheetFile = "DarbaKavejumaIemesls.XLSX"}) {}

void TPrDarbaKavejumaIemesls::prepare() { now_ = Now(); }

ReportForm::Calculations TPrDarbaKavejumaIemesls::calculations() const {
  const Moment now = now_;
  static constexpr Duration kEver = Duration::max();
  return {
      {"Lidz4_h",
       [now](const Record& row) {
         return InClass(DelayOf(row, now), Duration::zero(), kShortDelay);
       }},
      {"No4_8_h",
       [now](const Record& row) { return InClass(DelayOf(row, now), kShortDelay, kLongDelay); }},
      {"Virs8_h",
       [now](const Record& row) { return InClass(DelayOf(row, now), kLongDelay, kEver); }},
      // Nothing tells a want of materials yet.
      {"NavMaterialu", [](const Record&) { return Value{}; }},
      {"exNavDarbinieka",
       [](const Record& row) -> Value {
         return row["Lidz4_h"].toInt() + row["No4_8_h"].toInt() + row["Virs8_h"].toInt();
       }},
      {"exCikReizesKav",
       [](const Record& row) -> Value {
         return row["exNavDarbinieka"].toInt() + row["NavMaterialu"].toInt();
       }},
      // Hours that run on past a day, as in "26:00:00".
      {"KavetaisLaiks",
       [now](const Record& row) -> Value {
         const std::optional<Duration> delay = DelayOf(row, now);
         return delay ? Value{DurationText(*delay)} : Value{};
       }},
  };
}

void TPrDarbaKavejumaIemesls::shape(Report& report) {
  report.detail.cell("KavetaisLaiks").onPrint = [](const BandPrint&, QString& text) {
    if (text.isEmpty()) text = DurationText(Duration{0});
  };
}
