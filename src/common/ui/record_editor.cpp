#include "common/ui/record_editor.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <set>

#include "common/locked_days.h"
#include "common/rights.h"
#include "common/ui/grid_setup.h"
#include "platform/db/unit_of_work.h"
#include "platform/seat/settings.h"
#include "platform/ui/messages.h"

namespace {

constexpr auto kEditingLocked = "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!";
constexpr auto kDeletingLocked = "Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!";

void Enable(QWidget* control, bool enabled) {
  if (control) control->setEnabled(enabled);
}

}  // namespace

RecordEditor::RecordEditor(QWidget* window, Dataset& data, Grid* grid, Buttons buttons, Setup setup)
    : Wiring(window),
      data_(data),
      grid_(grid),
      buttons_(buttons),
      setup_(std::move(setup)),
      mayAdd_(!setup_.right.isEmpty() && CheckUserRight(setup_.right, Right::Add)),
      mayEdit_(!setup_.right.isEmpty() && CheckUserRight(setup_.right, Right::Edit)),
      mayDelete_(!setup_.right.isEmpty() && CheckUserRight(setup_.right, Right::Delete)) {
  if (buttons_.add) onClick(buttons_.add, [this] { startNew(); });
  if (buttons_.edit) onClick(buttons_.edit, [this] { startEdit(); });
  if (buttons_.remove) onClick(buttons_.remove, [this] { remove(); });
  if (buttons_.save) onClick(buttons_.save, [this] { save(); });
  on(grid, &Grid::focused, [this] { cancel(); });
  on(grid, &Grid::titleClicked, [this](const QString& field) { sortBy(field); });
  on(&data, &Dataset::stateChanged, [this] { updateButtons(); });
  updateButtons();
}

void RecordEditor::rebuild(Key key) {
  data_.cancel();
  try {
    setup_.open(sortOrder_);
  } catch (const Error& error) {
    ShowMessage("Kļūda " + setup_.listName + " :\n" + MessageOf(error));
  }
  if (key != 0) data_.locate(key);
}

QString RecordEditor::orderFor(const QString& field) const {
  const auto order = setup_.titleOrders.find(field);
  return order == setup_.titleOrders.end() ? field : order->second;
}

void RecordEditor::sortBy(const QString& field) {
  sortOrder_ = orderFor(field);
  rebuild(setup_.titleClickKeepsRow ? data_.key() : 0);
}

void RecordEditor::restoreSortOrder(const QString& stored) {
  bool known = stored.isEmpty() || stored == setup_.orderAfterInsert;
  for (const auto& [field, order] : setup_.titleOrders) {
    // The orders that sort texts in Latvian order are stored without the mark.
    if (stored + " COLLATE LV" == order) {
      sortOrder_ = order;
      return;
    }
    known = known || stored == order;
  }
  for (const GridColumn& column : grid_->columns())
    known = known || stored == orderFor(column.field);
  if (known) sortOrder_ = stored;
}

void RecordEditor::restoreLayout(const QString& settings, const QString& orderName) {
  restoreSortOrder(Settings{settings}.text(orderName));
  LoadGridSetup(grid_);
}

void RecordEditor::storeLayout(const QString& settings, const QString& orderName) const {
  Settings{settings}.setText(orderName, QString{sortOrder_}.remove(" COLLATE LV"));
  SaveGridSetup(grid_);
}

void RecordEditor::requireRight(Right kind, const QString& refusal) const {
  if (setup_.right.isEmpty()) throw Refusal{refusal};
  RequireUserRight(setup_.right, kind, refusal);
}

void RecordEditor::requireRightToAdd() const { requireRight(Right::Add, kNoRightToAddRows); }

void RecordEditor::startNew() {
  requireRightToAdd();
  if (setup_.canStart && !setup_.canStart()) return;
  data_.append();
  if (setup_.started) setup_.started();
  if (setup_.firstField) Focus(setup_.firstField);
}

void RecordEditor::startEdit() {
  requireRight(Right::Edit, kNoRightToEditRows);
  if (data_.isEmpty()) return;
  refuseOnLockedDay(setup_.lockBarsEdit, kEditingLocked);
  data_.edit();
  if (setup_.editing) setup_.editing();
  if (QWidget* first = setup_.firstFieldToEdit ? setup_.firstFieldToEdit : setup_.firstField) {
    Focus(first);
  }
}

void RecordEditor::save() {
  if (!data_.isEditing()) return;
  const bool isNew = data_.state() == Dataset::State::Insert;
  if (isNew) {
    requireRightToAdd();
  } else {
    requireRight(Right::Edit, kNoRightToEditRows);
  }
  data_.flush();
  if (setup_.check) setup_.check();
  refuseOnLockedDay(setup_.lockBarsSave, kEditingLocked);
  if (setup_.stampsAudit) StampAuditColumns(data_);
  const Key key = postAndLog(isNew);
  if (isNew && !setup_.orderAfterInsert.isEmpty()) sortOrder_ = setup_.orderAfterInsert;
  if (setup_.saved) setup_.saved(key, isNew);
  rebuild(key);
  grid_->setFocus();
}

Key RecordEditor::postAndLog(bool isNew) {
  if (!setup_.alsoWrite) return isNew ? insert() : PostAndLog(data_, entryOfCurrentRow());
  UnitOfWork unit{data_.db()};
  const Key key = isNew ? insert() : PostAndLog(data_, entryOfCurrentRow());
  setup_.alsoWrite(key, isNew);
  unit.commit();
  return key;
}

Key RecordEditor::insert() {
  for (int attempt = 1;; ++attempt) {
    try {
      return PostAndLog(data_, entryOfCurrentRow());
    } catch (const Error& error) {
      if (attempt < setup_.insertAttempts) continue;
      if (setup_.insertAttempts == 1) throw;
      throw Error{"Saglabāt neizdevās, mēģinat vēlreiz !!! \n\n" + MessageOf(error)};
    }
  }
}

void RecordEditor::remove() {
  requireRight(Right::Delete, kNoRightToDeleteRows);
  if (data_.key() == 0) throw Refusal{"Nav datu, ko dzēst !!!"};
  const std::vector<int> rows = rowsToDelete();
  if (setup_.dayOfRow && setup_.lockBarsDelete) {
    std::set<Moment> days;
    for (const int row : rows) {
      if (const auto day = setup_.dayOfRow(data_.row(row)); day && days.insert(DayOf(*day)).second)
        refuseOnLocked(day, kDeletingLocked);
    }
  } else {
    refuseOnLockedDay(setup_.lockBarsDelete, kDeletingLocked);
  }
  if (!Ask("Vai tiešām vēlaties dzēst šo ierakstu ?")) return;
  try {
    for (const int row : rows) {
      data_.moveTo(row);
      const LogEntry entry = entryOfCurrentRow();
      if (setup_.deleteRow) {
        setup_.deleteRow(entry);
      } else {
        DeleteAndLog(entry);
      }
    }
  } catch (const Error& error) {
    ShowMessage(setup_.deleteFailure ? setup_.deleteFailure(error) : "Dzēšana netiks izdarīta !!!");
  }
  rebuild();
}

std::vector<int> RecordEditor::rowsToDelete() const {
  if (!setup_.deletesSelection) return {data_.position()};
  std::vector<int> rows;
  for (const QModelIndex& index : grid_->selectionModel()->selectedRows())
    rows.push_back(index.row());
  std::ranges::sort(rows);
  return rows;
}

LogEntry RecordEditor::entryOfCurrentRow() const {
  LogEntry entry = setup_.logEntry ? setup_.logEntry() : LogEntry{};
  entry.table = data_.table();
  entry.key = data_.key();
  return entry;
}

void RecordEditor::refuseOnLockedDay(bool barred, const QString& message) const {
  if (barred && setup_.lockedDay) refuseOnLocked(setup_.lockedDay(), message);
}

void RecordEditor::refuseOnLocked(const std::optional<Moment>& day, const QString& message) {
  if (day && !IsDateEditable(*day)) throw Refusal{message};
}

void RecordEditor::updateButtons() {
  const bool browsing = !data_.isEditing();
  Enable(buttons_.add, browsing && mayAdd_);
  for (QWidget* control : setup_.likeNew) Enable(control, browsing && mayAdd_);
  Enable(buttons_.edit, browsing && mayEdit_);
  Enable(buttons_.remove, browsing && mayDelete_);
  Enable(buttons_.save, !browsing);
}
