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
  parts_ = countParts();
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
  counted_ = {.rows = rows};              // parts are read from their own first rows
  if (rows == 0) readRows({}, {}, 0, 1);  // an empty list has its fields all the same
}

std::vector<PagedList::Part> PagedList::countParts() {
  const auto count = [this](const QString& from) {
    std::vector<Part> parts;
    for (Query rows =
             db_.query("SELECT " + partColumn_ + ", COUNT(*) " + from + " GROUP BY " + partColumn_,
                       statement_.params);
         rows.next();) {
      parts.push_back({.value = rows.at(0), .count = rows.at(1).toInt()});
    }
    return parts;
  };
  if (statement_.countedFrom.isEmpty()) return count(statement_.from);
  std::vector<Part> parts = count(statement_.countedFrom);
  for (const Part& failing : count(statement_.failingFrom)) {
    const auto part = std::ranges::find(parts, failing.value, &Part::value);
    if (part != parts.end()) part->count -= failing.count;
  }
  std::erase_if(parts, [](const Part& part) { return part.count <= 0; });
  return parts;
}

int PagedList::count() {
  if (!counted_) {
    const bool all = statement_.countedFrom.isEmpty();
    // The highest key of all rows is no less than that of those that pass.
    const Record counted = db_.row("SELECT COUNT(*), MAX(" + statement_.key + ") " +
                                       (all ? statement_.from : statement_.countedFrom),
                                   statement_.params);
    const int failing = all ? 0 : countOf(statement_.failingFrom, {}, {});
    counted_ = {.rows = counted.at(0).toInt() - failing, .highest = counted.at(1).toInt()};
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

std::pair<int, int> PagedList::segmentOf(int place) const {
  if (partColumn_.isEmpty())
    return {0, counted_ ? counted_->rows : std::numeric_limits<int>::max()};
  const Part& part = parts_[static_cast<size_t>(partOf(place))];
  return {part.first, part.first + part.count};
}

PagedList::Rows PagedList::read(const Stretch& stretch) {
  if (stretch.places <= 0) return {};
  const bool inParts = !partColumn_.isEmpty();
  QString condition;
  Params params;
  if (inParts)
    condition = partCondition(parts_[static_cast<size_t>(partOf(stretch.first))], params);
  // Rows with keys past the highest that was counted came later: they wait for the next count.
  std::optional<Key> above = stretch.above;
  if (!above && !inParts && counted_) above = counted_->highest + 1;
  const auto bound = [&](const char* name, const char* comparison, std::optional<Key> key) {
    if (!key) return;
    condition += " AND " + statement_.key + comparison + ":" + name;
    params.push_back({name, *key});
  };
  const bool closedBelow = stretch.belowGap == 0;
  const bool closedAbove = stretch.aboveGap == 0;
  if (closedAbove && !closedBelow && !inParts) {
    return {.values = readBefore(stretch.below ? *stretch.below + 1 : 0,
                                 above.value_or(std::numeric_limits<Key>::max()), stretch.places),
            .atEnd = true};
  }
  bound("PAGE_BELOW", " > ", stretch.below);
  bound("PAGE_ABOVE", " < ", above);
  if (closedBelow && closedAbove) return {.values = readRows(condition, params, 0, std::nullopt)};
  if (closedAbove) {
    std::vector<std::vector<Value>> rows =
        readRows(condition, params, 0, stretch.places, /*reversed=*/true);
    std::ranges::reverse(rows);
    return {.values = std::move(rows), .atEnd = true};
  }
  return {.values =
              readRows(condition, params, closedBelow ? 0 : stretch.belowGap, stretch.places)};
}

void PagedList::grow(int place, int rows) {
  if (!partColumn_.isEmpty()) {
    auto part = parts_.begin() + partOf(place);
    part->count += rows;
    for (++part; part != parts_.end(); ++part) part->first += rows;
  }
  if (counted_) counted_->rows += rows;
}

std::vector<std::vector<Value>> PagedList::readRows(const QString& condition, Params params,
                                                    int skip, std::optional<int> most,
                                                    bool reversed) {
  if (most && *most <= 0) return {};
  // A part is sorted by itself, which is quicker than walking the key's index past every row of
  // the other parts.
  const bool inParts = !partColumn_.isEmpty();
  QString rows;
  if (most) {
    params.push_back({"PAGE_FIRST", skip + 1});
    params.push_back({"PAGE_LAST", skip + *most});
    rows = " ROWS :PAGE_FIRST TO :PAGE_LAST";
  }
  Query query =
      db_.query("SELECT " + statement_.columns + " " + (inParts ? statement_.from : alongKey()) +
                    condition + " ORDER BY " + statement_.key + (inParts ? " + 0" : "") +
                    (reversed ? " DESC" : "") + rows,
                With(statement_.params, params));
  fields_ = query.fields();
  std::vector<std::vector<Value>> read;
  while (query.next()) {
    std::vector<Value>& values = read.emplace_back(fields_.size());
    for (size_t column = 0; column < values.size(); ++column) {
      if (!query.isNull(column)) values[column] = query.at(column);
    }
  }
  return read;
}

std::vector<std::vector<Value>> PagedList::readBefore(Key low, Key limit, int most) {
  // The key's index reads forward only: find, by counting, a stretch of keys below the limit that
  // holds enough rows, widening it until it does or reaches the lowest key.
  const QString range =
      " AND " + statement_.key + " >= :PAGE_LOW AND " + statement_.key + " < :PAGE_LIMIT";
  qint64 width = 2 * static_cast<qint64>(most);
  Params params;
  int rows = 0;
  for (;;) {
    const auto from = static_cast<Key>(std::max<qint64>(qint64{limit} - width, low));
    params = {{"PAGE_LOW", from}, {"PAGE_LIMIT", limit}};
    rows = countOf(alongKey(), range, params);
    if (rows >= most || from == low) break;
    width *= 8;
  }
  return readRows(range, params, std::max(rows - most, 0), std::min(most, rows));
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
