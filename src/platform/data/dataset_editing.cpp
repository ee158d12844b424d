// Editing the current row of a dataset.

#include <QPointer>

#include "platform/data/dataset.h"

void ThrowRowIsGone() { throw Error{"Ieraksts nav atrasts, to ir izdzēsis cits lietotājs !!!"}; }

namespace {

/// The columns of the table that the database computes. A shop's database may have some that our
/// schema lacks, and writing one fails.
QStringList ComputedColumns(Connection& db, const QString& table) {
  QStringList names;
  if (table.isEmpty()) return names;
  for (const Record& row :
       db.query("SELECT R.RDB$FIELD_NAME FROM RDB$RELATION_FIELDS R "
                "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                "WHERE R.RDB$RELATION_NAME = :NAME AND F.RDB$COMPUTED_BLR IS NOT NULL",
                {{"NAME", table}})) {
    names << row.at(0).toText();
  }
  return names;
}

}  // namespace

Value Dataset::operator[](QAnyStringView name) const {
  if (!isOpen()) return {};
  const size_t column = fields_->indexOf(name);
  if (const auto typed = input_.find(column); typed != input_.end()) return typed->second;
  const bool isCalculated = column >= fields_->size() - formulas_.size();
  return isCalculated && isEditing() ? edited().at(column) : stored(column);
}

Record Dataset::edited() const {
  Record record = state_ == State::Insert ? blank_ : row(position_);
  for (const auto& [column, value] : input_) record.setAt(column, value);
  calculate(record);
  return record;
}

bool Dataset::edit() {
  if (isEditing()) return true;
  if (isEmpty()) return false;
  setState(State::Edit);
  return true;
}

void Dataset::append() {
  if (!isOpen()) throw Error{"Saraksts nav atvērts !!!"};
  input_.clear();
  setState(State::Insert);
  emit currentChanged();
}

void Dataset::appendCopy() {
  cancel();
  if (isEmpty()) ThrowRowIsGone();
  const QStringList computed = ComputedColumns(db_, table_);
  std::map<size_t, Value> copied;
  for (size_t column = 0; column < fields_->size() - formulas_.size(); ++column) {
    const QString& name = (*fields_)[column].name;
    if (name != u"ISN" && !computed.contains(name)) copied[column] = stored(column);
  }
  input_ = std::move(copied);
  setState(State::Insert);
  emit currentChanged();
}

void Dataset::cancel() {
  if (!isEditing()) return;
  input_.clear();
  setState(State::Browse);
  emit currentChanged();
}

void Dataset::setState(State state) {
  state_ = state;
  emit stateChanged();
}

void Dataset::set(QAnyStringView name, const Value& value) {
  if (!isEditing()) throw Error{"Ieraksts nav atvērts labošanai !!!"};
  const size_t column = fields_->indexOf(name);
  input_[column] = value;
  emit fieldChanged((*fields_)[column].name);
}

void Dataset::flush() {
  if (isEditing()) emit flushRequested();
}

Params Dataset::changes() const {
  Params changed;
  for (const auto& [column, value] : input_) {
    if (isOwn(column) && value != stored(column))
      changed.push_back({(*fields_)[column].name, value});
  }
  return changed;
}

Key Dataset::post() {
  if (!isEditing()) return key();
  flush();
  Key saved = key();
  if (state_ == State::Insert) {
    saved = db_.insert(table_, changes());
  } else if (!db_.update(table_, saved, changes())) {
    ThrowRowIsGone();
  }
  db_.afterCommit([self = QPointer{this}, saved] {
    if (self && self->isEditing()) self->accept(saved);
  });
  return saved;
}

void Dataset::accept(Key key) {
  input_[fields_->indexOf("ISN")] = key;
  const Record record = edited();
  if (state_ == State::Insert) {
    std::vector<Value> values = record.values();
    values.resize(storedColumns());
    store_.append(values);
    addFetched();
    position_ = rowCount() - 1;
  } else {
    const auto current = static_cast<size_t>(position_);
    for (const auto& [column, value] : input_) {
      if (column < storedColumns()) store_.set(current, column, value);
    }
  }
  input_.clear();
  setState(State::Browse);
  emit currentChanged();
}
