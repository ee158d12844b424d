#include "platform/data/paged_list.h"

#include <algorithm>
#include <limits>

namespace {

Params With(Params params, const Params& more) {
  params.insert(params.end(), more.begin(), more.end());
  return params;
}

}  // namespace

PagedList::PagedList(Connection& db, Statement statement)
    : db_(db), statement_(std::move(statement)) {}

PagedList::PagedList(Connection& db, Statement statement, QString partColumn, const Rank& rank)
    : db_(db), statement_(std::move(statement)), partColumn_(std::move(partColumn)) {
  for (Query rows = db_.query(
           "SELECT " + partColumn_ + ", COUNT(*) " + statement_.from + " GROUP BY " + partColumn_,
           statement_.params);
       rows.next();) {
    parts_.push_back({.value = rows.at(0), .count = rows.at(1).toInt()});
  }
  std::ranges::sort(parts_, [&](const Part& one, const Part& other) {
    const qint64 oneRank = rank(one.value);
    const qint64 otherRank = rank(other.value);
    if (oneRank != otherRank) return oneRank < otherRank;
    return one.value.isNull()
               ? !other.value.isNull()
               : !other.value.isNull() && one.value.toInt64() < other.value.toInt64();
  });
  int rows = 0;
  for (Part& part : parts_) {
    part.first = rows;
    rows += part.count;
  }
  counted_ = {.rows = rows};  // parts are read from their own first rows
}

int PagedList::count() {
  if (!counted_) {
    const Record counted = db_.row(
        "SELECT COUNT(*), MAX(" + statement_.key + ") " + statement_.from, statement_.params);
    counted_ = {.rows = counted.at(0).toInt(), .highest = counted.at(1).toInt()};
  }
  return counted_->rows;
}

int PagedList::find(Key key) {
  const Params sought{{"PAGE_KEY", key}};
  if (!partColumn_.isEmpty()) {
    const std::vector<Record> found = db_.rows(
        "SELECT " + partColumn_ + " " + statement_.from + " AND " + statement_.key + " = :PAGE_KEY",
        With(statement_.params, sought));
    if (found.empty()) return -1;
    const auto part = std::ranges::find(parts_, found.front().at(0), &Part::value);
    if (part == parts_.end()) return -1;  // a value that another seat has added since the count
    Params params = sought;
    const QString condition = partCondition(*part, params);
    return part->first +
           countOf(statement_.from, condition + " AND " + statement_.key + " < :PAGE_KEY", params);
  }
  // Counted from the end, along the key: a saved record is mostly a new one, with the last key.
  const int from = countOf(alongKey(), " AND " + statement_.key + " >= :PAGE_KEY", sought);
  return from > 0 ? count() - from : -1;
}

void PagedList::read(int first, int most, std::optional<Key> before, std::optional<Key> after,
                     const std::function<void(Query&)>& take) {
  if (most <= 0) return;
  if (!partColumn_.isEmpty()) {
    for (int part = partOf(first); most > 0 && part < static_cast<int>(parts_.size()); ++part) {
      const Part& stretch = parts_[static_cast<size_t>(part)];
      const int skip = std::max(first - stretch.first, 0);
      const int rows = std::min(most, stretch.count - skip);
      Params params;
      const QString condition = partCondition(stretch, params);
      readRows(condition, params, skip, rows, take);
      most -= rows;
    }
    return;
  }
  if (before) {
    readRows(" AND " + statement_.key + " > :PAGE_BEFORE", {{"PAGE_BEFORE", *before}}, 0, most,
             take);
  } else if (after) {
    readBefore(*after, most, take);
  } else if (counted_ && first + most >= counted_->rows) {
    readBefore(counted_->highest + 1, counted_->rows - first, take);
  } else {
    readRows({}, {}, first, most, take);
  }
}

void PagedList::readRows(const QString& condition, Params params, int skip, int most,
                         const std::function<void(Query&)>& take) {
  if (most <= 0) return;
  // A part is sorted by itself, which is quicker than walking the key's index past every row of
  // the other parts.
  const bool inParts = !partColumn_.isEmpty();
  params.push_back({"PAGE_FIRST", skip + 1});
  params.push_back({"PAGE_LAST", skip + most});
  Query rows =
      db_.query("SELECT " + statement_.columns + " " + (inParts ? statement_.from : alongKey()) +
                    condition + " ORDER BY " + statement_.key + (inParts ? " + 0" : "") +
                    " ROWS :PAGE_FIRST TO :PAGE_LAST",
                With(statement_.params, params));
  fields_ = rows.fields();
  while (rows.next()) take(rows);
}

void PagedList::readBefore(Key limit, int most, const std::function<void(Query&)>& take) {
  // The key's index reads forward only: find, by counting, a stretch of keys below the limit that
  // holds enough rows, widening it until it does or reaches the lowest key.
  const QString range =
      " AND " + statement_.key + " >= :PAGE_LOW AND " + statement_.key + " < :PAGE_LIMIT";
  constexpr Key kLowest = 0;
  qint64 width = 2 * static_cast<qint64>(most);
  Params params;
  int rows = 0;
  for (;;) {
    const auto low = static_cast<Key>(std::max<qint64>(qint64{limit} - width, kLowest));
    params = {{"PAGE_LOW", low}, {"PAGE_LIMIT", limit}};
    rows = countOf(alongKey(), range, params);
    if (rows >= most || low == kLowest) break;
    width *= 8;
  }
  readRows(range, params, std::max(rows - most, 0), std::min(most, rows), take);
}

const QString& PagedList::alongKey() const {
  return statement_.fromAlongKey.isEmpty() ? statement_.from : statement_.fromAlongKey;
}

int PagedList::countOf(const QString& from, const QString& condition, Params params) {
  return db_.value("SELECT COUNT(*) " + from + condition, With(statement_.params, params)).toInt();
}

QString PagedList::partCondition(const Part& part, Params& params) const {
  if (part.value.isNull()) return " AND " + partColumn_ + " IS NULL";
  params.push_back({"PAGE_PART", part.value});
  return " AND " + partColumn_ + " = :PAGE_PART";
}

int PagedList::partOf(int position) const {
  const auto after = std::ranges::upper_bound(parts_, position, {}, &Part::first);
  return static_cast<int>(std::distance(parts_.begin(), after)) - 1;
}
