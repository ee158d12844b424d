#pragma once

// A list that is edited in place: a grid over a dataset, the record's bound controls beside it,
// and the buttons "Jauns", "Labot", "Dzēst" and "Saglabāt". The projects, products and time-records
// windows all work so; a page tells its editor only what differs.
//
// While a row is new or being edited, New, Edit and Delete are disabled and Save is enabled; in
// browse state the rights decide. Coming into the grid, or rebuilding the list, drops unsaved input
// without a question. Each save and each deleted row is one unit of work with its change-log row.

#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "common/change_log.h"
#include "common/rights.h"
#include "platform/ui/grid.h"
#include "platform/ui/wiring.h"

class QAbstractButton;

class RecordEditor : protected Wiring {
 public:
  struct Buttons {
    QAbstractButton* add = nullptr;
    QAbstractButton* edit = nullptr;
    QAbstractButton* remove = nullptr;
    QAbstractButton* save = nullptr;
  };

  /// What differs from one list to the next. Only `listName` and `open` are needed.
  struct Setup {
    /// The routine that rebuilds the list, as a failed rebuild names it: "Kļūda NAME :".
    QString listName;
    /// Sets the list's statement, ordered by the text unless it is empty, and opens it.
    std::function<void(const QString& order)> open;
    /// The order for a clicked title, by its field; any other field orders by itself.
    std::map<QString, QString> titleOrders;
    /// After a title click the list returns to the row that was current, or else to its first.
    bool titleClickKeepsRow = true;
    /// The order to which a newly saved row turns the list; empty keeps the order.
    QString orderAfterInsert;

    /// The code of the right to add, edit and delete the list's rows, such as "!E"; with none, the
    /// list is only browsed.
    QString right;
    /// Other controls that, like New, serve only in browse state and with the right to add.
    std::vector<QWidget*> likeNew;

    /// Whether New may start a row now.
    std::function<bool()> canStart;
    /// Gives a new row its first values.
    std::function<void()> started;
    /// Runs when a row is opened for editing.
    std::function<void()> editing;
    /// Where the focus goes after New and Edit.
    QWidget* firstField = nullptr;
    /// Where the focus goes after Edit, when that is another place.
    QWidget* firstFieldToEdit = nullptr;

    /// Throws a Refusal for a row that may not be saved yet.
    std::function<void()> check;
    /// Whether a save sets IEVDAT, IEVLAIKS and IEVKODS.
    bool stampsAudit = false;
    /// How often a new row is tried before the save gives up, with the error, in insert state.
    int insertAttempts = 1;
    /// Writes what else belongs to a save, after the row is posted and as part of its unit of
    /// work: a failure there undoes the save and keeps the input.
    std::function<void(Key key, bool isNew)> alsoWrite;
    /// Runs after a save, before the list is rebuilt on the saved row.
    std::function<void(Key key, bool isNew)> saved;

    /// The day whose lock in O_DIENAS bars the commands below; none bars nothing.
    std::function<std::optional<Moment>()> lockedDay;
    bool lockBarsEdit = false;
    bool lockBarsSave = false;
    bool lockBarsDelete = false;
    /// The day of a row, when each row to be deleted has a lock of its own. Unset, the delete is
    /// barred by the lockedDay of the current row.
    std::function<std::optional<Moment>(const Record& row)> dayOfRow;

    /// The number and the date under which the current row is logged.
    std::function<LogEntry()> logEntry;
    /// Deletes the current row and logs it, as one unit. By default only its own row goes.
    std::function<void(const LogEntry& entry)> deleteRow;
    /// Delete takes the rows selected in the grid, or else only the current one.
    bool deletesSelection = true;
    /// What a failed delete shows.
    std::function<QString(const Error& error)> deleteFailure;
  };

  /// A refusal finds the control that it names in `window`.
  RecordEditor(QWidget* window, Dataset& data, Grid* grid, Buttons buttons, Setup setup);

  Dataset& data() const { return data_; }
  Grid* grid() const { return grid_; }

  /// Cancels input, reopens the list in its order and moves to the row with the key, if any.
  void rebuild(Key key = 0);
  void sortBy(const QString& field);
  void startNew();
  void startEdit();
  void save();
  void remove();
  /// Refuses a command that, like New, adds rows, unless the user may add them.
  void requireRightToAdd() const;
  /// Drops unsaved input.
  void cancel() { data_.cancel(); }
  void updateButtons();

  /// Takes the order stored under the name in the window's settings, when it is one that this
  /// list itself can have, and the grid's stored columns.
  void restoreLayout(const QString& settings, const QString& orderName);
  /// Stores the order under the name in the window's settings, and the grid's columns.
  void storeLayout(const QString& settings, const QString& orderName) const;

 private:
  /// Refuses a command whose right the list's code does not grant, or that a list without a code
  /// offers at all.
  void requireRight(Right kind, const QString& refusal) const;
  void restoreSortOrder(const QString& stored);
  QString orderFor(const QString& field) const;
  void refuseOnLockedDay(bool barred, const QString& message) const;
  static void refuseOnLocked(const std::optional<Moment>& day, const QString& message);
  LogEntry entryOfCurrentRow() const;
  Key insert();
  Key postAndLog(bool isNew);
  std::vector<int> rowsToDelete() const;

  Dataset& data_;
  QPointer<Grid> grid_;
  Buttons buttons_;
  Setup setup_;
  bool mayAdd_ = false;
  bool mayEdit_ = false;
  bool mayDelete_ = false;
  QString sortOrder_;
};
