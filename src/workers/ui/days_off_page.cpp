#include "workers/ui/days_off_page.h"

#include <QFontDatabase>

#include "platform/seat/clock.h"
#include "platform/ui/layout.h"
#include "workers/agents.h"

namespace {

constexpr auto kDatedField = "NESTRADA_DATUMS";
constexpr auto kWeeklyField = "NESTRADA_DIENAS";

void Offer(QComboBox* box, const QStringList& items, const QString& initial) {
  box->addItems(items);
  box->setCurrentText(initial);
}

void Show(QListWidget* list, const std::vector<DayOffItem>& items) {
  list->clear();
  for (const DayOffItem& item : items) list->addItem(item.shown);
}

std::optional<Hours> HoursOf(const QCheckBox* wholeDay, const QComboBox* from,
                             const QComboBox* to) {
  if (wholeDay->isChecked()) return std::nullopt;
  return Hours{from->currentText(), to->currentText()};
}

}  // namespace

DaysOffPage::DaysOffPage(Dataset& record) : Panel("tabAiznemtLaiki"), N_AGENTS(record) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  lstBloketDatumi->setFont(fixed);
  lstBloketNedela->setFont(fixed);
  edDatums->setDisplayFormat("dd.MM.yyyy");
  edDatums->setCalendarPopup(true);
  edDatums->setDate(ToQDate(Today()));
  for (QComboBox* from : {cmbLaiksNo, cmbNedLaiksNo}) Offer(from, kDayOffHours, "9:00");
  for (QComboBox* to : {cmbLaiksLidz, cmbNedLaiksLidz}) Offer(to, kDayOffHours, "15:00");
  Offer(cmbNedelasDienas, kWeekdayNames, kWeekdayNames.front());

  const auto side = [](QListWidget* list, QLayout* first, QLayout* hours, QPushButton* add,
                       QPushButton* remove) {
    return Column{list, first, hours, Row{add, remove, Stretch{}}};
  };
  setLayout(Row{
      side(lstBloketDatumi, Fields{{"Datums", Row{Grow(edDatums), chkVisiDatumi}}},
           Fields{{"Laiks", Row{cmbLaiksNo, cmbLaiksLidz, chkVisiLaiki, Stretch{}}}}, btAddDatums,
           btDelDatums),
      side(lstBloketNedela,
           Fields{{"Nedēļas diena", Row{Grow(cmbNedelasDienas), chkVisiNedDienas}}},
           Fields{{"Laiks", Row{cmbNedLaiksNo, cmbNedLaiksLidz, chkVisiNedLaiki, Stretch{}}}},
           btAddNedela, btDeleteNedela),
  });

  onClick(btAddDatums, &DaysOffPage::btAddDatumsClick);
  onClick(btDelDatums, &DaysOffPage::btDelDatumsClick);
  onClick(btAddNedela, &DaysOffPage::btAddNedelaClick);
  onClick(btDeleteNedela, &DaysOffPage::btDeleteNedelaClick);
}

void DaysOffPage::LoadBlockedDatesList() {
  dated_ = DatedItems(N_AGENTS[kDatedField].toText());
  Show(lstBloketDatumi, dated_);
}

void DaysOffPage::LoadBlockedWeekdaysList() {
  weekly_ = WeeklyItems(N_AGENTS[kWeeklyField].toText());
  Show(lstBloketNedela, weekly_);
}

void DaysOffPage::btAddDatumsClick() {
  const std::optional<Moment> day =
      chkVisiDatumi->isChecked() ? std::nullopt : std::optional{FromQDate(edDatums->date())};
  add(kDatedField, DatedLine(day, HoursOf(chkVisiLaiki, cmbLaiksNo, cmbLaiksLidz)));
  LoadBlockedDatesList();
}

void DaysOffPage::btDelDatumsClick() {
  remove(kDatedField, lstBloketDatumi, dated_);
  LoadBlockedDatesList();
}

void DaysOffPage::btAddNedelaClick() {
  const int weekday = chkVisiNedDienas->isChecked() ? 0 : cmbNedelasDienas->currentIndex() + 1;
  add(kWeeklyField, WeeklyLine(weekday, HoursOf(chkVisiNedLaiki, cmbNedLaiksNo, cmbNedLaiksLidz)));
  LoadBlockedWeekdaysList();
}

void DaysOffPage::btDeleteNedelaClick() {
  remove(kWeeklyField, lstBloketNedela, weekly_);
  LoadBlockedWeekdaysList();
}

void DaysOffPage::add(const QString& field, const QString& line) {
  store(field, WithLine(N_AGENTS[field].toText(), line));
}

void DaysOffPage::remove(const QString& field, const QListWidget* list,
                         const std::vector<DayOffItem>& items) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  const int row = selected.isEmpty() ? -1 : list->row(selected.first());
  if (row < 0 || row >= std::ssize(items)) return;
  store(field, WithoutItem(N_AGENTS[field].toText(), items[static_cast<size_t>(row)]));
}

void DaysOffPage::store(const QString& field, const QString& text) {
  if (beforeStore) beforeStore();
  N_AGENTS.flush();
  CheckAgentName(N_AGENTS);  // the line goes with the rest of the record, which must be whole
  const Value before = N_AGENTS[field];
  N_AGENTS.set(field, text);
  try {
    N_AGENTS.post();
  } catch (const std::exception&) {
    N_AGENTS.set(field, before);  // the line is not added, nor left for a later save
    throw;
  }
  N_AGENTS.edit();
}
