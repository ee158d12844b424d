#include "platform/db/record.h"

#include "platform/base/error.h"

std::optional<size_t> FieldList::find(QAnyStringView name) const {
  for (size_t index = 0; index < size(); ++index) {
    const QString& candidate = (*this)[index].name;
    // Column names are ASCII, so their lengths agree in every encoding.
    if (candidate.size() == name.size() &&
        QAnyStringView::compare(candidate, name, Qt::CaseInsensitive) == 0) {
      return index;
    }
  }
  return std::nullopt;
}

size_t FieldList::indexOf(QAnyStringView name) const {
  if (const auto index = find(name)) return *index;
  throw Error{"Lauks " + name.toString() + " nav atrasts !!!"};
}

const Value& Record::operator[](QAnyStringView name) const {
  return at(fields_ ? fields_->indexOf(name) : 0);
}

const Value& Record::at(size_t index) const {
  static const Value kNull;
  return fields_ ? values_.at(index) : kNull;
}

const FieldList& Record::fields() const {
  static const FieldList kNone;
  return fields_ ? *fields_ : kNone;
}
