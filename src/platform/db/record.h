#pragma once

#include <QAnyStringView>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/value.h"

/// One column of a result.
struct Field {
  QString name;
  Value::Type type = Value::Type::Null;
  /// How many characters a text column holds; 0 for the others and for blobs.
  int width = 0;
  bool isBlob = false;
  /// The table that stores the column under this very name; empty for an expression or an alias.
  QString table;
};

/// The columns of a result, in order. Names are matched whatever their case.
class FieldList : public std::vector<Field> {
 public:
  using vector::vector;

  std::optional<size_t> find(QAnyStringView name) const;
  /// Throws when there is no such column.
  size_t indexOf(QAnyStringView name) const;
};

/// One row of a result. An empty record stands for "no row": it is false, and NULL in every column.
class Record {
 public:
  Record() = default;
  Record(std::shared_ptr<const FieldList> fields, std::vector<Value> values)
      : fields_(std::move(fields)), values_(std::move(values)) {}

  explicit operator bool() const { return fields_ != nullptr; }

  const Value& operator[](QAnyStringView name) const;
  const Value& at(size_t index) const;
  Key key() const { return (*this)["ISN"].toInt(); }

  bool has(QAnyStringView name) const { return fields_ && fields_->find(name); }
  const FieldList& fields() const;
  const std::vector<Value>& values() const { return values_; }

  void setAt(size_t index, Value value) { values_.at(index) = std::move(value); }

 private:
  std::shared_ptr<const FieldList> fields_;
  std::vector<Value> values_;
};

/// A named value: a statement's parameter (":NAME" in its text) or a column to write.
struct Param {
  QString name;
  Value value;
};
using Params = std::vector<Param>;
