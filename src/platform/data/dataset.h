#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>

#include "platform/data/paged_list.h"
#include "platform/data/row_store.h"
#include "platform/db/connection.h"

/// The rows of a statement with a current row, which can be edited when the dataset has a table.
///
/// Rows are fetched as they are needed, and the table's blobs only when the current row is asked
/// for them. They are kept compactly (RowStore), and a row's Record is made when it is asked for,
/// with its calculated fields. Input is kept aside until post(); moving, reopening and cancel()
/// drop it.
///
/// A long list opened as a PagedList is read a stretch at a time from wherever it is looked at:
/// going to its last row, or to the row of a key, counts its rows and reads only the stretch there.
/// Each stretch is anchored to the rows held beside it. Until the list is opened again, a row that
/// another seat deleted leaves its place empty, rows moved into a stretch make the list longer
/// there, and a row moved away from where it is held stays there.
class Dataset : public QObject {
  Q_OBJECT

 public:
  enum class State { Browse, Edit, Insert };
  using Formula = std::function<Value(const Record&)>;
  using Filter = std::function<bool(const Record&)>;
  using Rank = std::function<qint64(const Record&)>;

  /// `table` is where post() writes: its columns that the statement selects under their own names.
  explicit Dataset(Connection& db, QString table = {});

  Connection& db() const { return db_; }
  const QString& table() const { return table_; }

  /// Adds a field that is worked out from the others, also from unsaved input. Call before open().
  void addCalculated(const QString& name, Formula formula);
  /// Keeps, of the rows that the statement gives, only those that pass: a list can so check in
  /// memory what a join would check on every row. The filter sees the selected columns; the
  /// calculated ones are NULL there.
  void keepOnly(Filter filter) { keep_ = std::move(filter); }

  /// Runs the statement and stands on its first row. After a failure the dataset is closed.
  void open(const QString& sql, const Params& params = {});
  /// Opens all columns of one row of the table; the dataset is empty when there is no such row.
  void openRow(Key key);
  /// Opens a long list, and reads its first rows; the rest are read where they are looked at.
  void open(PagedList list);
  /// Shows rows that were put together in memory.
  void load(const FieldList& fields, std::vector<std::vector<Value>> rows);
  void close();
  bool isOpen() const { return fields_ != nullptr; }

  const FieldList& fields() const { return blank_.fields(); }
  bool has(QAnyStringView name) const { return blank_.has(name); }

  /// The rows fetched so far; all rows of a paged list once it is counted.
  int rowCount() const { return count_; }
  bool isEmpty() const { return count_ == 0; }
  bool canFetchMore() const { return query_.has_value() || morePages_; }
  void fetchMore();
  /// Fetches every row; a paged list only counts them.
  void fetchAll();
  /// A row as it was fetched. Here a blob of the table that nobody has asked for is still NULL.
  Record row(int index) const;
  /// A stored column of a row as it was fetched, without the calculated fields.
  Value at(int index, size_t column) const;
  /// Is told of the rows [first, first + count) that a reading has just stored, before they are
  /// shown: what they need, such as names by their keys, can then be read in one statement.
  void whenRead(std::function<void(int first, int count)> told) { whenRead_ = std::move(told); }
  /// Fetches every row and puts them in the order of their ranks, rows of equal rank keeping their
  /// order; the first row becomes current. For an order that the statement cannot give cheaply,
  /// such as by the name of a row that only a lookup knows. The rank sees the selected columns;
  /// the calculated ones are NULL there.
  void sortRows(const Rank& rank);

  /// The index of the current row; -1 when there are no rows.
  int position() const { return position_; }
  /// Moves to the row, or to the nearest one that exists.
  void moveTo(int index);
  /// Moves to the first matching row from `from` on. Stays put and returns false if there is none.
  bool locateIf(const std::function<bool(const Record&)>& matches, int from = 0);
  bool locate(Key key);

  /// A field of the current row, with unsaved input. NULL when there is no row.
  Value operator[](QAnyStringView name) const;
  /// A field of the current row as it was fetched. NULL in a new row.
  Value oldValue(QAnyStringView name) const;
  /// 0 for a new row, and when there is no row.
  Key key() const { return oldValue("ISN").toInt(); }

  State state() const { return state_; }
  bool isEditing() const { return state_ != State::Browse; }
  /// Starts editing the current row; false when there is none.
  bool edit();
  /// Starts a new row with every field NULL. It joins the rows when it is posted.
  void append();
  /// Starts a new row with the values of the current one, but for its key and for the columns that
  /// the database computes.
  void appendCopy();
  void cancel();
  void set(QAnyStringView name, const Value& value);

  /// Has the bound editors finish their input; throws a Refusal for text that is no valid value.
  /// Call it before checking the row.
  void flush();
  /// The table's columns that the input changes, with their new values.
  Params changes() const;
  /// Writes the changed columns and returns the row's key; throws when the row is gone. Inside a
  /// unit of work the input stays until the unit commits, so a failed command loses no typing.
  Key post();

 signals:
  void aboutToReset();
  /// The rows, and perhaps the fields, were replaced.
  void reset();
  /// Rows come before the row `first`: at the end as more are fetched, or where other seats have
  /// moved rows into a stretch of a long list.
  void aboutToAddRows(int first, int count);
  void rowsAdded();
  /// Another row is current, or the current row's values were replaced.
  void currentChanged();
  void stateChanged();
  void fieldChanged(const QString& name);
  void flushRequested();

 private:
  void replace(const std::function<void()>& fill);
  void setFields(FieldList fields);
  /// Fetches up to so many rows into the store, beyond those that the views know of.
  void fetch(size_t most);
  /// Reads the next stretch of a paged list that is not counted yet.
  void fetchPage(size_t most);
  /// Takes the fields of a paged list from its first reading.
  void learnFields();
  /// Holds the values read of a paged list at the index.
  void put(size_t index, const std::vector<Value>& values);
  /// Counts a paged list, so that the views know all of its rows.
  void countPages();
  void sizeTo(int rows);
  /// Reads the stretch of a paged list around the row, when it is not held; with `from`, the
  /// stretch that starts at the row with that key.
  void hold(int index, std::optional<Key> from = std::nullopt) const;
  /// Makes room, not held, for rows that other seats have moved into a stretch of a paged list.
  void insertRows(int first, int count);
  /// Tells the views of the rows fetched since they last heard.
  void addFetched();
  size_t storedColumns() const { return fields_->size() - formulas_.size(); }
  Record makeRecord(std::vector<Value> values) const;
  void calculate(Record& record) const;
  bool isOwn(size_t column) const;
  Value stored(size_t column) const;
  Record edited() const;
  void setState(State state);
  void accept(Key key);

  Connection& db_;
  QString table_;
  std::vector<std::pair<QString, Formula>> formulas_;
  Filter keep_;

  QString sql_;
  Params params_;
  std::optional<Query> query_;
  /// A paged list, whose stretches are read also while the rows are being looked at.
  mutable std::unique_ptr<PagedList> pages_;
  bool morePages_ = false;
  /// The keys of the rows of a paged list that are held, each at one place.
  std::unordered_set<Key> heldKeys_;
  std::function<void(int first, int count)> whenRead_;
  std::shared_ptr<const FieldList> fields_;
  Record blank_;
  /// Reading a blob fills it in, which is no change that a caller can see.
  mutable RowStore store_;
  /// The rows that the views know of; those fetched beyond them are still being added.
  int count_ = 0;
  int position_ = -1;

  State state_ = State::Browse;
  std::map<size_t, Value> input_;
};

/// Tells the user that another seat has deleted the row being worked on.
[[noreturn]] void ThrowRowIsGone();
