#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/db/connection.h"

/// A long list that is read a stretch at a time, from wherever the view stands: its last rows, or
/// the row of a key, are shown without reading the rows before them.
///
/// The list is the rows of a statement in the order of their key. Or it stands in parts: the rows
/// of each value of a column, one value after the other, in an order of the values that only the
/// program knows, such as by the names that a lookup gives them; each part again by the key.
///
/// Other seats write while the list is looked at. So a stretch is found by the keys of the rows
/// beside it and by the places between, never by a place counted earlier: whatever is deleted,
/// changed or moved elsewhere, no row is read twice and no row that stayed is passed over.
class PagedList {
 public:
  struct Statement {
    /// The columns, as in SELECT.
    QString columns;
    /// FROM and WHERE, to which a stretch adds its conditions with AND.
    QString from;
    /// The same rows, written so that the database reads them along the key's index, as it would
    /// otherwise sort them all for every stretch; for instance with the key's table first in outer
    /// joins, which the database does not reorder. Empty when `from` is read so.
    QString fromAlongKey;
    Params params;
    /// For counting, when `from` has a condition that almost every row passes and that costs more
    /// than reading the few that fail it: the rows without that condition, and those of them that
    /// fail it. Empty to count `from` itself.
    QString countedFrom;
    QString failingFrom;
    /// The column that tells the rows apart and orders them, such as "O_ZQ_TIME.ISN".
    QString key;
  };
  /// The place of a value among the parts; values of one rank stand in the order of the values.
  using Rank = std::function<qint64(const Value&)>;

  PagedList(Connection& db, Statement statement);
  /// The list in parts by the values of the column. Counts the rows of every part now.
  PagedList(Connection& db, Statement statement, QString partColumn, const Rank& rank);

  /// Places of the list to fill, and what anchors them: the nearest rows held on either side
  /// within their segment (the whole list, or their part), by their keys and the places between.
  /// A gap of 0 with no key is the segment's own start or end.
  struct Stretch {
    int first = 0;
    int places = 0;
    std::optional<Key> below;
    int belowGap = 0;
    std::optional<Key> above;
    int aboveGap = 0;
  };
  /// The rows read for a stretch, in the list's order; `atEnd` when they stand against its end.
  /// Where the stretch is closed on both sides, they are all the rows there, as many or as few as
  /// other seats have left.
  struct Rows {
    std::vector<std::vector<Value>> values;
    bool atEnd = false;
  };

  bool isCounted() const { return counted_.has_value(); }
  /// The rows of the list; counts them the first time.
  int count();
  /// The places [first, end) of the segment that holds the place: the whole list, or its part.
  std::pair<int, int> segmentOf(int place) const;
  /// Reads the rows for the stretch, which lies in one segment, by the keys that anchor it: a row
  /// that another seat deletes or moves elsewhere shifts no place that is read later.
  Rows read(const Stretch& stretch);
  /// The segment of the place has so many rows more than when it was counted: other seats have
  /// moved them into it.
  void grow(int place, int rows);
  /// Where the row with the key stands in the list, when the list has it; counts the rows.
  int find(Key key);
  /// The fields of the rows, known after the first read.
  const FieldList& fields() const { return fields_; }

 private:
  struct Part {
    Value value;
    int count = 0;
    /// The position of the part's first row in the list.
    int first = 0;
  };

  /// The statement's rows that pass the condition, in the order (or the reverse), from the row
  /// `skip` on; all of them when `most` is empty.
  std::vector<std::vector<Value>> readRows(const QString& condition, Params params, int skip,
                                           std::optional<int> most, bool reversed = false);
  /// The statement's FROM and WHERE for reading the whole list in the order of the key.
  const QString& alongKey() const;
  /// The `most` rows below the limit and not below `low`, in the order of the key.
  std::vector<std::vector<Value>> readBefore(Key low, Key limit, int most);
  /// The rows of each value of the column, as COUNT(*) and the column's value.
  std::vector<Part> countParts();
  /// The rows that pass the condition.
  int countOf(const QString& from, const QString& condition, Params params);
  QString partCondition(const Part& part, Params& params) const;
  int partOf(int position) const;

  Connection& db_;
  Statement statement_;
  QString partColumn_;
  std::vector<Part> parts_;
  struct Counted {
    int rows = 0;
    /// The highest key; the last stretch is read below it.
    Key highest = 0;
  };
  std::optional<Counted> counted_;
  FieldList fields_;
};
