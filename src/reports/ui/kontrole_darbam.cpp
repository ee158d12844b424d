#include "reports/ui/kontrole_darbam.h"

#include "common/picture_list.h"

namespace {

constexpr int kPictures = 4;
constexpr int kWorkersWidth = 200;
constexpr auto kTimeMask = "dd.MM.yyyy H:mm:ss";

std::vector<Column> ControlColumns() {
  const auto time = [](const char* field, const char* heading) {
    return Column{.field = field,
                  .heading = heading,
                  .width = 34_mm,
                  .mask = kTimeMask,
                  .alignment = Qt::AlignHCenter};
  };
  return {
      {.field = "Darbinieki", .heading = "Darbinieks(-i)", .width = 50_mm},
      {.field = "PRODUKTS", .heading = "Produkts", .width = 36_mm},
      {.field = "DARBS", .heading = "Darbs", .width = 36_mm},
      time("PLAN_START", "Darba laiks no"),
      time("PlanEnd", "Darba laiks līdz"),
  };
}

QString PictureField(int number) { return "Picture_" + QString::number(number); }

/// The four frames, two by two, that show the pictures of a controller's first work.
Band PicturesBand() {
  constexpr double kWidth = 94_mm, kHeight = 69_mm, kGap = 2_mm;
  Band band{.name = "bndGrupasSakums", .height = 2 * kHeight + kGap + 1_mm};
  for (int number = 1; number <= kPictures; ++number) {
    const int column = (number - 1) % 2;
    const int row = (number - 1) / 2;
    band.cells.push_back({.name = "QRImage" + QString::number(number),
                          .shows = Cell::Shows::Picture,
                          .left = column * (kWidth + kGap),
                          .width = kWidth,
                          .top = row * (kHeight + kGap),
                          .height = kHeight,
                          .field = PictureField(number)});
  }
  // A frame without a picture of its own stays blank, and shows no earlier work's.
  band.beforePrint = [](BandPrint& print) {
    for (Cell& frame : print.band().cells) frame.picture = {};
    return true;
  };
  return band;
}

Band SignatureBand() {
  Cell line = Label({}, 0, PageSetup{}.width());
  line.name = "lbKontroleFooter";
  line.top = 2_mm;
  line.style.points = 10;
  line.stretches = true;
  line.onPrint = [](const BandPrint& print, QString& text) {
    const Record& row = print.row();
    const auto sent = row["KONTROLE_LAIKS"].toMoment();
    text = "Kontrolētājs : " + row["KONTROLETAJS"].toText() +
           "__________________________________, kontrole fiksēta : " +
           (sent ? FormatMoment(*sent, kTimeMask) : QString{});
  };
  return {.name = "bndGrupasBeigas", .height = 9_mm, .cells = {line}};
}

}  // namespace

TPrKontroleDarbam::TPrKontroleDarbam(QObject* owner)
    : ReportForm(owner,
                 {.title = "Kontrole konkrētam darbam ar bildēm",
                  .hasPeriod = false,
                  .select = "SELECT N_AGENTS.GNOS KONTROLETAJS, N_PRODUKTS.GNOS PRODUKTS, "
                            "N_DARBS.GNOS DARBS, O_ZQ_DARBI.FOTO, O_ZQ_DARBI.KONTROLE_LAIKS, "
                            "O_ZQ_DARBI.KONTROLE_PAPILDLAIKS, O_ZQ_DARBI.PLAN_START, "
                            "O_ZQ_DARBI.STUNDU_SK, O_ZQ_DARBI.ISN ISZQDARBI, "
                            "(SELECT LIST(DISTINCT N_WORKER.GNOS, ',') FROM O_ZQ_TIME "
                            "JOIN N_AGENTS N_WORKER ON N_WORKER.ISN = O_ZQ_TIME.ISAGENTS "
                            "WHERE O_ZQ_TIME.ISZQDARBI = O_ZQ_DARBI.ISN) DARBINIEKU_SARAKSTS "
                            "FROM O_ZQ_PRODUKTS "
                            "JOIN O_ZQ_DARBI ON O_ZQ_PRODUKTS.ISN = O_ZQ_DARBI.ISZQPRODUKTS "
                            "JOIN N_AGENTS ON O_ZQ_DARBI.ISKONTROLETAJS = N_AGENTS.ISN "
                            "JOIN N_KLPREC N_PRODUKTS ON O_ZQ_PRODUKTS.ISPRODUKTS = N_PRODUKTS.ISN "
                            "JOIN N_KLPREC N_DARBS ON O_ZQ_DARBI.ISPRECE = N_DARBS.ISN "
                            "WHERE O_ZQ_DARBI.KONTROLE_PAPILDLAIKS IS NOT NULL ",
                  .tail = " ORDER BY N_PRODUKTS.GNOS COLLATE LV, N_DARBS.GNOS COLLATE LV",
                  .columns = ControlColumns(),
                  .caption = "Kontrole darbam"}) {}

QStringList TPrKontroleDarbam::conditions() const {
  return {ProductFilter, ControllerFilter, WorkFilter};
}

ReportForm::TitleLines TPrKontroleDarbam::titleLines() const {
  return {{"Produkts (-i):", ProduktiAtlase},
          {"Kontrolētājs(-i):", DarbiniekiAtlase},
          {"Darbs(-i) :", DarbiAtlase}};
}

ReportForm::Calculations TPrKontroleDarbam::calculations() const {
  Calculations calculated{
      {"Darbinieki",
       [](const Record& row) {
         const QString workers = row["DARBINIEKU_SARAKSTS"].toText().left(kWorkersWidth);
         return Value{workers.isEmpty() ? QString{"Nav zināms"} : workers};
       }},
      {"PlanEnd",
       [](const Record& row) -> Value {
         const auto start = row["PLAN_START"].toMoment();
         const double hours = row["STUNDU_SK"].toDouble();
         if (!start || *start <= kZeroDay || hours <= 0) return {};
         return *start + FromHours(hours);  // calendar hours, with no working-time calendar
       }},
  };
  for (int number = 1; number <= kPictures; ++number) {
    calculated.emplace_back(PictureField(number), [number](const Record& row) {
      return Value{ParsePictureList(row["FOTO"].toText()).value(number - 1)};
    });
  }
  return calculated;
}

void TPrKontroleDarbam::shape(Report& report) {
  // The column headings follow the pictures of each controller's works.
  Band captions = std::exchange(*report.columnHeader, Band{.name = "QRBand3", .height = 1_mm});
  captions.name = "ChildBand1";
  Band pictures = PicturesBand();
  pictures.children.push_back(std::move(captions));
  report.groups.push_back(
      {.key = ByField("KONTROLETAJS"), .header = std::move(pictures), .footer = SignatureBand()});
}
