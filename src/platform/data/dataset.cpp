// Opening a dataset and moving in it. Editing is in dataset_editing.cpp.

#include "platform/data/dataset.h"

#include <QScopeGuard>
#include <algorithm>
#include <limits>

namespace {

constexpr size_t kRowsPerFetch = 256;
constexpr size_t kAllRows = std::numeric_limits<size_t>::max();

}  // namespace

Dataset::Dataset(Connection& db, QString table) : db_(db), table_(std::move(table)) {}

void Dataset::addCalculated(const QString& name, Formula formula) {
  Q_ASSERT(!isOpen());
  formulas_.emplace_back(name, std::move(formula));
}

void Dataset::open(const QString& sql, const Params& params) {
  sql_ = sql;
  params_ = params;
  replace([this] {
    query_.emplace(db_.query(sql_, params_));
    setFields(query_->fields());
    // A cursor does not outlive the unit of work that opened it.
    fetch(db_.inUnitOfWork() ? kAllRows : kRowsPerFetch);
  });
}

void Dataset::open(PagedList list) {
  sql_.clear();
  params_.clear();
  replace([&] {
    Q_ASSERT(!keep_);  // a paged list leaves out rows in its statement
    pages_ = std::make_unique<PagedList>(std::move(list));
    if (pages_->isCounted()) {
      sizeTo(pages_->count());
      if (count_ > 0) hold(0);
    } else {
      fetchPage(kRowsPerFetch);
    }
    learnFields();
  });
}

void Dataset::openRow(Key key) {
  open("SELECT * FROM " + table_ + " WHERE ISN = :ISN", {{"ISN", key}});
}

void Dataset::load(const FieldList& fields, std::vector<std::vector<Value>> rows) {
  replace([&] {
    setFields(fields);
    for (auto& values : rows) {
      values.resize(storedColumns());
      store_.append(values);
    }
  });
}

void Dataset::close() {
  replace([] {});
}

void Dataset::replace(const std::function<void()>& fill) {
  const auto clear = [this] {
    query_.reset();
    pages_.reset();
    morePages_ = false;
    fields_.reset();
    blank_ = {};
    store_.reset(0);
    heldKeys_.clear();
    count_ = 0;
    position_ = -1;
  };
  cancel();
  emit aboutToReset();
  clear();
  std::exception_ptr failure;
  try {
    fill();
    count_ = std::max(count_, static_cast<int>(store_.size()));
    if (count_ > 0) position_ = 0;
  } catch (const std::exception&) {
    failure = std::current_exception();
    clear();
  }
  emit reset();
  emit currentChanged();
  if (failure) std::rethrow_exception(failure);
}

void Dataset::setFields(FieldList fields) {
  for (const auto& [name, formula] : formulas_) fields.push_back({.name = name});
  fields_ = std::make_shared<const FieldList>(std::move(fields));
  blank_ = {fields_, std::vector<Value>(fields_->size())};
  store_.reset(storedColumns());
}

void Dataset::fetchMore() {
  fetch(kRowsPerFetch);
  addFetched();
}

void Dataset::fetchAll() {
  if (pages_) return countPages();
  fetch(kAllRows);
  addFetched();
}

void Dataset::fetch(size_t most) {
  if (pages_) return fetchPage(most);
  if (!query_) return;
  auto finish = qScopeGuard([this] { query_.reset(); });  // at the last row, or on a failure
  const size_t selected = query_->fields().size();
  const bool canReadLater = has("ISN");
  std::vector<size_t> later;
  for (size_t column = 0; column < selected; ++column) {
    if (canReadLater && (*fields_)[column].isBlob && isOwn(column)) later.push_back(column);
  }
  const size_t first = store_.size();
  const auto tell = qScopeGuard([&] {
    if (whenRead_ && store_.size() > first) {
      whenRead_(static_cast<int>(first), static_cast<int>(store_.size() - first));
    }
  });
  // One record for every row, so that fetching makes no more than the values themselves.
  Record fetched{fields_, std::vector<Value>(fields_->size())};
  for (size_t rows = 0; rows < most;) {
    if (!query_->next()) return;
    std::vector<size_t> unread;
    for (size_t column = 0; column < selected; ++column) {
      if (query_->isNull(column)) {
        fetched.setAt(column, {});
      } else if (std::ranges::find(later, column) != later.end()) {
        fetched.setAt(column, {});
        unread.push_back(column);
      } else {
        fetched.setAt(column, query_->at(column));
      }
    }
    if (keep_ && !keep_(fetched)) continue;
    store_.append(fetched.values());
    for (const size_t column : unread) store_.markUnread(store_.size() - 1, column);
    ++rows;
  }
  finish.dismiss();
}

void Dataset::learnFields() {
  if (fields_) return;
  const size_t rows = store_.size();  // none of them held yet
  setFields(pages_->fields());
  store_.resize(rows);
}

void Dataset::put(size_t index, const std::vector<Value>& values) {
  learnFields();
  if (index >= store_.size()) store_.resize(index + 1);
  store_.put(index, values);
  if (const Value& key = values[fields_->indexOf("ISN")]; !key.isNull()) {
    heldKeys_.insert(key.toInt());
  }
}

void Dataset::fetchPage(size_t most) {
  const size_t first = store_.size();
  const int wanted = static_cast<int>(std::min(most, kRowsPerFetch));
  PagedList::Stretch next{.first = static_cast<int>(first), .places = wanted, .aboveGap = wanted};
  if (first > 0) next.below = store_.at(first - 1, fields_->indexOf("ISN")).toInt();
  const std::vector<std::vector<Value>> rows = pages_->read(next).values;
  for (const std::vector<Value>& values : rows) put(store_.size(), values);
  const auto read = static_cast<int>(rows.size());
  morePages_ = read == wanted;
  if (whenRead_ && read > 0) whenRead_(static_cast<int>(first), read);
}

void Dataset::countPages() {
  morePages_ = false;
  const int rows = pages_->count();
  if (rows <= count_) return;
  emit aboutToAddRows(count_, rows - count_);
  sizeTo(rows);
  emit rowsAdded();
}

void Dataset::sizeTo(int rows) {
  store_.resize(static_cast<size_t>(rows));
  count_ = rows;
}

void Dataset::hold(int index, std::optional<Key> from) const {
  if (!pages_ || store_.holds(static_cast<size_t>(index))) return;
  // The unread places around the row, within its block of the store and its segment of the list.
  const auto [segmentFirst, segmentLast] = pages_->segmentOf(index);
  const int segmentEnd = std::min(segmentLast, count_);
  constexpr int block = RowStore::kBlockRows;
  const int low = std::max(index / block * block, segmentFirst);
  const int high = std::min((index / block + 1) * block, segmentEnd);
  const auto held = [this](int row) { return store_.holds(static_cast<size_t>(row)); };
  int first = index;
  while (!from && first > low && !held(first - 1)) --first;
  int end = index + 1;
  while (end < high && !held(end)) ++end;

  // Anchored to the keys of the nearest rows held on either side, and to the unread places
  // between, so that what other seats have deleted, changed or moved since the count shifts no row
  // that is read now. A place left empty is no anchor: the rows beside it were all read.
  PagedList::Stretch stretch{.first = first, .places = end - first};
  const size_t column = fields_ ? fields_->indexOf("ISN") : 0;
  const auto keyAt = [&](qint64 row) -> std::optional<Key> {
    const Value key = store_.at(static_cast<size_t>(row), column);
    return key.isNull() ? std::nullopt : std::optional{key.toInt()};
  };
  if (from) {
    stretch.below = *from - 1;
  } else {
    const auto limit = static_cast<size_t>(segmentFirst);
    for (auto place = static_cast<qint64>(first); !stretch.below;) {
      const qint64 below = store_.heldBefore(static_cast<size_t>(place), limit);
      stretch.belowGap += static_cast<int>(place - below - 1);
      if (below < segmentFirst) break;
      stretch.below = keyAt(below);
      place = below;
    }
  }
  const auto limit = static_cast<size_t>(segmentEnd);
  for (auto place = static_cast<size_t>(end); !stretch.above;) {
    const size_t above = store_.heldFrom(place, limit);
    stretch.aboveGap += static_cast<int>(above - place);
    if (above >= limit) break;
    stretch.above = keyAt(static_cast<qint64>(above));
    place = above + 1;
  }

  auto* self = const_cast<Dataset*>(this);  // reading what is shown changes nothing a caller sees
  std::vector<std::vector<Value>> rows;
  const PagedList::Rows read = pages_->read(stretch);
  self->learnFields();
  // A row that another seat has moved here from a part of the list that is held stays there.
  for (const std::vector<Value>& values : read.values) {
    if (!heldKeys_.contains(values[fields_->indexOf("ISN")].toInt())) rows.push_back(values);
  }
  const auto taken = static_cast<int>(rows.size());
  if (taken > stretch.places) {
    self->insertRows(end, taken - stretch.places);
    end = first + taken;
  }
  // Places that rows deleted since the count leave stay empty until the list is opened again.
  const int start = read.atEnd ? end - taken : first;
  const std::vector<Value> none(store_.columns());
  for (int row = first; row < end; ++row) {
    const int at = row - start;
    self->put(static_cast<size_t>(row),
              at >= 0 && at < taken ? rows[static_cast<size_t>(at)] : none);
  }
  if (whenRead_) whenRead_(first, end - first);
}

void Dataset::insertRows(int first, int count) {
  emit aboutToAddRows(first, count);
  store_.insert(static_cast<size_t>(first), static_cast<size_t>(count));
  count_ += count;
  if (position_ >= first) position_ += count;
  pages_->grow(first - 1, count);
  emit rowsAdded();
}

void Dataset::addFetched() {
  const int fetched = static_cast<int>(store_.size()) - count_;
  if (fetched == 0) return;
  emit aboutToAddRows(count_, fetched);
  count_ += fetched;
  emit rowsAdded();
}

Record Dataset::row(int index) const {
  if (index < 0 || index >= count_) throw std::out_of_range{"Dataset::row"};
  hold(index);
  return makeRecord(store_.values(static_cast<size_t>(index)));
}

Value Dataset::at(int index, size_t column) const {
  // Also for rows just read, which the views will hear of next.
  if (index < 0 || index >= static_cast<int>(store_.size())) throw std::out_of_range{"Dataset::at"};
  hold(index);
  return store_.at(static_cast<size_t>(index), column);
}

void Dataset::sortRows(const Rank& rank) {
  Q_ASSERT(!pages_);
  fetchAll();
  cancel();
  std::vector<std::pair<qint64, uint32_t>> ranks;
  ranks.reserve(store_.size());
  for (size_t index = 0; index < store_.size(); ++index) {
    std::vector<Value> values = store_.values(index);
    values.resize(fields_->size());
    ranks.emplace_back(rank(Record{fields_, std::move(values)}), static_cast<uint32_t>(index));
  }
  std::ranges::sort(ranks);  // the index breaks ties, so equal ranks keep their order
  std::vector<uint32_t> order;
  order.reserve(ranks.size());
  for (const auto& [value, index] : ranks) order.push_back(index);
  emit aboutToReset();
  store_.reorder(order);
  position_ = isEmpty() ? -1 : 0;
  emit reset();
  emit currentChanged();
}

Record Dataset::makeRecord(std::vector<Value> values) const {
  values.resize(fields_->size());
  Record record{fields_, std::move(values)};
  calculate(record);
  return record;
}

void Dataset::calculate(Record& record) const {
  size_t column = fields_->size() - formulas_.size();
  for (const auto& [name, formula] : formulas_) record.setAt(column++, formula(record));
}

bool Dataset::isOwn(size_t column) const {
  return !table_.isEmpty() && (*fields_)[column].table == table_;
}

void Dataset::moveTo(int index) {
  if (pages_ && index >= rowCount()) countPages();
  while (index >= rowCount() && canFetchMore()) fetchMore();
  if (isEmpty()) return;
  index = std::clamp(index, 0, rowCount() - 1);
  if (index == position_ && state_ != State::Insert) return;
  cancel();
  position_ = index;
  emit currentChanged();
}

bool Dataset::locateIf(const std::function<bool(const Record&)>& matches, int from) {
  if (pages_) countPages();
  for (int index = from;; ++index) {
    while (index >= rowCount() && canFetchMore()) fetchMore();
    if (index >= rowCount()) return false;
    if (matches(row(index))) {
      moveTo(index);
      return true;
    }
  }
}

bool Dataset::locate(Key key) {
  if (!isOpen()) return false;
  const size_t column = fields_->indexOf("ISN");
  if (pages_) {
    const int found = pages_->find(key);
    countPages();
    if (found < 0 || found >= count_) return false;
    hold(found, key);
    // Where other seats have moved rows since the list was counted, the row stands near the place.
    for (int distance = 0; distance < static_cast<int>(kRowsPerFetch); ++distance) {
      for (const int index : {found - distance, found + distance}) {
        if (index >= 0 && index < count_ && store_.holds(static_cast<size_t>(index)) &&
            store_.at(static_cast<size_t>(index), column).toInt() == key) {
          moveTo(index);
          return true;
        }
      }
    }
    return false;
  }
  // Reads the store's cells, and makes no record of the rows that it passes.
  for (size_t index = 0;; ++index) {
    while (index >= store_.size() && canFetchMore()) fetch(kRowsPerFetch);
    if (index >= store_.size()) {
      addFetched();
      return false;
    }
    if (store_.at(index, column).toInt() == key) {
      addFetched();
      moveTo(static_cast<int>(index));
      return true;
    }
  }
}

Value Dataset::oldValue(QAnyStringView name) const {
  return isOpen() ? stored(fields_->indexOf(name)) : Value{};
}

Value Dataset::stored(size_t column) const {
  if (position_ < 0 || state_ == State::Insert) return {};
  if (column >= storedColumns()) return row(position_).at(column);
  const auto current = static_cast<size_t>(position_);
  hold(position_);
  if (store_.isUnread(current, column)) {
    // By key, not by the blob's id: the id dies when another seat changes the row.
    store_.set(
        current, column,
        db_.value("SELECT " + (*fields_)[column].name + " FROM " + table_ + " WHERE ISN = :ISN",
                  {{"ISN", store_.at(current, fields_->indexOf("ISN"))}}));
  }
  return store_.at(current, column);
}
