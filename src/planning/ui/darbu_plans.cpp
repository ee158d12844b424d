#include "planning/ui/darbu_plans.h"

#include <QApplication>
#include <QDir>

#include "dialogs/ui/atlase_atsk.h"
#include "planning/plan_export.h"
#include "planning/ui/plan_reports.h"
#include "planning/work_plan.h"
#include "platform/base/numbers.h"
#include "platform/seat/clock.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"

namespace {

constexpr auto kShownMoment = "dd.MM H:mm";
const QColor kFirstTitle{0xA0, 0xA0, 0xA0};

/// The hourglass, for as long as it lives.
struct Hourglass {
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

/// The number in a box; none when it is empty. Text that is no number is refused.
std::optional<double> NumberIn(const QLineEdit* box) {
  const QString text = box->text().trimmed();
  if (text.isEmpty()) return std::nullopt;
  const auto number = ParseNumber(text);
  if (!number) {
    throw Refusal{"Ievadīta nekorekta vērtība \"" + text + "\" !!!", box->objectName()};
  }
  return number;
}

TAtlaseAtsk& PlanSelection(QWidget* owner) { return Ensure(AtlaseAtskDarbuPlans, owner); }

}  // namespace

TDarbuPlans::TDarbuPlans(QWidget* owner) : Form(owner, "Darbu plāns") {
  PlanSelection(this);
  resize(1384, 671);
  stayBelowMainWindow(MainFormDati->NotMaximize);
  grdZQDarbuPlans->setTitleLines(3);  // a day's title takes three
  grdZQDarbuPlans->setStyler(
      [this](const Record& line, const QString& field) { return dayStyle(line, field); });
  for (QLineEdit* box : {edDarba_H, edDarbinSk, edCilvek_H}) box->setMaximumWidth(60);
  rdDatumi->setIndex(0);
  dtDatumsNo->setDay(Today());
  dtDatumsLidz->setDay(Today() + Days{1});

  setLayout(Column{
      Grow(grdZQDarbuPlans),
      Row{btAtlase, Label1, edDarba_H, Label2, edDarbinSk, Label3, edCilvek_H, rdDatumi, dtDatumsNo,
          dtDatumsLidz, Stretch{}, btExportExcel, btRazIntervals, btDikstave, btRefresh, btClose},
  });
  TabOrder({dtDatumsLidz, grdZQDarbuPlans, btAtlase, btExportExcel, btRazIntervals, btDikstave,
            btRefresh, btClose});
  grdZQDarbuPlans->setFocus();

  onClick(btAtlase, &TDarbuPlans::btAtlaseClick);
  on(rdDatumi, &RadioGroup::chosen, &TDarbuPlans::LoadPlanList);
  onClick(btExportExcel, &TDarbuPlans::btExportExcelClick);
  onClick(btRazIntervals, &TDarbuPlans::btRazIntervalsClick);
  onClick(btDikstave, &TDarbuPlans::btDikstaveClick);
  onClick(btRefresh, &TDarbuPlans::RecalcAndLoadPlan);
  onClick(btClose, &Form::close);
}

void TDarbuPlans::FormShow() {
  // The window opens even when the plan cannot be read; the error is shown.
  Guarded([this] { RecalcAndLoadPlan(); }, this);
}

void TDarbuPlans::RecalcAndLoadPlan() {
  {
    const Hourglass hourglass;
    RecalculateWorkPlan();
  }
  LoadPlanList();
}

PlanFilter TDarbuPlans::currentFilter() const {
  const TAtlaseAtsk& dialog = *AtlaseAtskDarbuPlans;
  PlanFilter filter{.stations = dialog.choice(SelectionPage::Stations),
                    .workers = dialog.choice(SelectionPage::Workers),
                    .teams = dialog.choice(SelectionPage::Teams),
                    .works = dialog.choice(SelectionPage::Works),
                    .workGroups = dialog.choice(SelectionPage::WorkGroups),
                    .products = dialog.choice(SelectionPage::Products),
                    .hours = NumberIn(edDarba_H),
                    .workerCount = NumberIn(edDarbinSk),
                    .manHours = NumberIn(edCilvek_H)};
  const std::array kDates{PlanFilter::Dates::All, PlanFilter::Dates::ByStart,
                          PlanFilter::Dates::ByEnd};
  filter.dates = kDates.at(static_cast<size_t>(std::max(rdDatumi->index(), 0)));
  filter.from = dtDatumsNo->day().value_or(Today());
  filter.to = dtDatumsLidz->day().value_or(Today());
  return filter;
}

void TDarbuPlans::LoadPlanList() {
  const PlanFilter filter = currentFilter();
  const Hourglass hourglass;
  PlanLoaded = false;
  cdsSaraksts.close();
  PlanList list = ReadPlanList(filter);
  days_ = std::move(list.days);
  dayOfField_.clear();
  for (const Moment day : days_.days()) dayOfField_.insert(DayFieldName(day), day);
  cdsSaraksts.load(list.fields, std::move(list.lines));
  grdZQDarbuPlans->setColumns(cdsSaraksts, planColumns());
  PlanLoaded = true;
}

std::vector<GridColumn> TDarbuPlans::planColumns() const {
  std::vector<GridColumn> columns{
      {.field = "STACIJA", .title = "Stacija", .width = 110, .titleColor = kFirstTitle},
      {.field = "PRODUKTS", .title = "Produkts", .width = 130},
      {.field = "DARBS", .title = "Darba nosaukums", .width = 150},
      {.field = "STUNDU_SK", .title = "Darba (h)", .width = 52},
      {.field = "STARPLAIKS", .title = "Starpl.", .width = 46},
      {.field = "DARBINIEKU_SK", .title = "Darbin sk.", .width = 52},
      {.field = "CILVEKH", .title = "Cilvēk. (h)", .width = 52},
      {.field = "DARBINIEKI", .title = "Darbinieki", .width = 190},
      {.field = "KOMANDA", .title = "Komanda", .width = 110},
      {.field = "TIME_START", .title = "Darbu sāk", .width = 80, .mask = kShownMoment},
      {.field = "TIME_END", .title = "Darbu beidz", .width = 80, .mask = kShownMoment},
      {.field = "TIME_END_STARPLAIKS",
       .title = "Darbu beidz ar starplaiku",
       .width = 80,
       .mask = kShownMoment},
  };
  for (const Moment day : days_.days()) {
    columns.push_back({.field = DayFieldName(day),
                       .title = DayTitle(day),
                       .width = 20,
                       .alignment = Qt::AlignCenter,
                       .compute =
                           [this, day](const Record& line) {
                             return PlanLoaded ? Value{days_.mark(line, day)} : Value{};
                           },
                       .titleColor = days_.isDayOff(day) ? DayOffColour() : QColor{}});
  }
  return columns;
}

CellStyle TDarbuPlans::dayStyle(const Record& line, const QString& field) const {
  const auto day = dayOfField_.constFind(field);
  if (day == dayOfField_.cend() || !PlanLoaded) return {};
  if (days_.mark(line, *day) == "X") return {.background = WorkColour(line)};
  return {.background = days_.isDayOff(*day) ? DayOffColour() : QColor{}};
}

void TDarbuPlans::btAtlaseClick() {
  TAtlaseAtsk& dialog = PlanSelection(this);
  HideSelectionPages(dialog);
  for (const SelectionPage page :
       {SelectionPage::Stations, SelectionPage::Workers, SelectionPage::Teams, SelectionPage::Works,
        SelectionPage::WorkGroups, SelectionPage::Products}) {
    dialog.setPageVisible(page, true);
  }
  dialog.showModal();
  LoadPlanList();
}

void TDarbuPlans::btExportExcelClick() {
  // The folder is named too: without an export folder of the user's the file is in a temporary one.
  if (const QString path = ExportPlanList(cdsSaraksts, days_); !path.isEmpty()) {
    ShowMessage("Izveidots fails " + QDir::toNativeSeparators(path));
  }
}

void TDarbuPlans::btRazIntervalsClick() { PreviewIntervalReport(this, PlanSelection(this)); }

void TDarbuPlans::btDikstaveClick() {
  PreviewDowntimeReport(this, PlanSelection(this), std::max(rdDatumi->index(), 0),
                        dtDatumsNo->day().value_or(Today()), dtDatumsLidz->day().value_or(Today()));
}
