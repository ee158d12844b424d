#include "platform/db/message_buffer.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/db/database_error.h"

namespace firebird {
namespace {

constexpr Moment kFirstDay = MakeDay(1858, 11, 17);
constexpr int kTicksPerMillisecond = ISC_TIME_SECONDS_PRECISION / 1000;

// The server's numbers for character sets, and for the kind of a blob.
constexpr short kNoCharacterSet = 0;
constexpr short kUnicodeFss = 3;
constexpr short kUtf8 = 4;
constexpr short kTextBlob = 1;

/// The lowest bit of a type says only whether the value may be NULL.
short TypeOf(const XSQLVAR& variable) { return static_cast<short>(variable.sqltype & ~1); }

template <class T>
T Load(const char* data) {
  T value;
  std::memcpy(&value, data, sizeof value);
  return value;
}

template <class T>
QByteArrayView BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

Value Scaled(qint64 integer, int scale) {
  if (scale == 0) return integer;
  return static_cast<double>(integer) / std::pow(10.0, -scale);
}

Moment ToMoment(ISC_TIMESTAMP stamp) {
  return kFirstDay + Days{stamp.timestamp_date} +
         Duration{stamp.timestamp_time / kTicksPerMillisecond};
}

ISC_TIMESTAMP ToTimestamp(Moment moment) {
  return {static_cast<ISC_DATE>((DayOf(moment) - kFirstDay) / Days{1}),
          static_cast<ISC_TIME>(TimeOfDay(moment).count() * kTicksPerMillisecond)};
}

Value::Type ValueTypeOf(const XSQLVAR& variable) {
  using enum Value::Type;
  switch (TypeOf(variable)) {
    case SQL_TEXT:
    case SQL_VARYING: return Text;
    case SQL_BLOB: return variable.sqlsubtype == kTextBlob ? Text : Bytes;
    case SQL_FLOAT:
    case SQL_DOUBLE: return Number;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP: return Timestamp;
    default: return variable.sqlscale == 0 ? Integer : Number;
  }
}

Field Describe(const XSQLVAR& variable) {
  Field field{.name = QString::fromUtf8(variable.aliasname, variable.aliasname_length),
              .type = ValueTypeOf(variable),
              .isBlob = TypeOf(variable) == SQL_BLOB};
  if (field.type == Value::Type::Text && !field.isBlob) {
    const int characterSet = variable.sqlsubtype & 0xFF;
    field.width = variable.sqllen / (characterSet == kUtf8         ? 4
                                     : characterSet == kUnicodeFss ? 3
                                                                   : 1);
  }
  if (field.name == QString::fromUtf8(variable.sqlname, variable.sqlname_length)) {
    field.table = QString::fromUtf8(variable.relname, variable.relname_length);
  }
  return field;
}

}  // namespace

void MessageBuffer::reserve(short count) {
  descriptor_.assign(XSQLDA_LENGTH(count), 0);
  descriptor()->version = SQLDA_VERSION1;
  descriptor()->sqln = count;
}

bool MessageBuffer::growToFit() {
  if (descriptor()->sqld <= descriptor()->sqln) return false;
  reserve(descriptor()->sqld);
  return true;
}

FieldList MessageBuffer::allocate() {
  FieldList fields;
  slots_.resize(size());
  for (size_t index = 0; index < size(); ++index) {
    XSQLVAR& own = variable(index);
    Slot& slot = slots_[index];
    slot.described = own;
    slot.data.resize(own.sqllen +
                     qsizetype{sizeof(ISC_SHORT)});  // a VARCHAR begins with its length
    own.sqltype |= 1;
    own.sqldata = slot.data.data();
    own.sqlind = &slot.indicator;
    fields.push_back(Describe(own));
  }
  return fields;
}

Value MessageBuffer::read(size_t index, Transaction& transaction) const {
  if (isNull(index)) return {};
  const XSQLVAR& described = slots_[index].described;
  const char* data = slots_[index].data.constData();
  const Encoding encoding = transaction.attachment()->encoding();
  switch (TypeOf(described)) {
    case SQL_SHORT: return Scaled(Load<qint16>(data), described.sqlscale);
    case SQL_LONG: return Scaled(Load<qint32>(data), described.sqlscale);
    case SQL_INT64: return Scaled(Load<qint64>(data), described.sqlscale);
    case SQL_BOOLEAN: return int{*data};
    case SQL_FLOAT: return double{Load<float>(data)};
    case SQL_DOUBLE: return Load<double>(data);  // a scale here is only for show
    case SQL_TIMESTAMP: return ToMoment(Load<ISC_TIMESTAMP>(data));
    case SQL_TYPE_DATE: return ToMoment({Load<ISC_DATE>(data), 0});
    case SQL_TYPE_TIME: return Duration{Load<ISC_TIME>(data) / kTicksPerMillisecond};
    case SQL_VARYING: return Decode({data + sizeof(quint16), Load<quint16>(data)}, encoding);
    case SQL_TEXT: {
      QByteArrayView padded{data, described.sqllen};
      while (padded.endsWith(' ')) padded.chop(1);
      return Decode(padded, encoding);
    }
    case SQL_BLOB: {
      const QByteArray bytes = transaction.readBlob(Load<ISC_QUAD>(data));
      if (described.sqlsubtype == kTextBlob) return Decode(bytes, encoding);
      return bytes;
    }
    default: return {};
  }
}

void MessageBuffer::write(size_t index, const Value& value, Transaction& transaction) {
  slots_[index].indicator = value.isNull() ? -1 : 0;
  const XSQLVAR& described = slots_[index].described;
  // Of the parameter in ":NAME IS NULL" the server wants the indicator alone.
  if (value.isNull() || TypeOf(described) == SQL_NULL) return;

  const Encoding encoding = transaction.attachment()->encoding();
  const auto bytes = [&] {
    return value.type() == Value::Type::Bytes ? value.toBytes() : Encode(value.toText(), encoding);
  };
  if (TypeOf(described) == SQL_BLOB) {
    store(index, SQL_BLOB, BytesOf(transaction.writeBlob(bytes())), described.sqlsubtype);
    variable(index).sqlscale = described.sqlscale;  // a text blob's character set
  } else if (const auto moment = value.toMoment()) {
    store(index, SQL_TIMESTAMP, BytesOf(ToTimestamp(*moment)));
  } else if (value.type() == Value::Type::Integer && value.toInt() == value.toDouble()) {
    store(index, SQL_LONG, BytesOf(qint32{value.toInt()}));
  } else if (value.type() == Value::Type::Integer || value.type() == Value::Type::Number) {
    store(index, SQL_DOUBLE, BytesOf(value.toDouble()));
  } else {
    store(index, SQL_TEXT, bytes(), encoding == Encoding::Utf8 ? kUtf8 : kNoCharacterSet);
  }
}

void MessageBuffer::store(size_t index, short type, QByteArrayView bytes, short subtype) {
  if (bytes.size() > std::numeric_limits<short>::max())
    throw DatabaseError{"Teksts ir par garu !!!"};
  QByteArray& data = slots_[index].data;
  data.resize(0);
  data.append(bytes);
  XSQLVAR& own = variable(index);
  own.sqltype = static_cast<short>(type | 1);
  own.sqlsubtype = subtype;
  own.sqlscale = 0;
  own.sqllen = static_cast<short>(bytes.size());
  own.sqldata = data.data();
}

}  // namespace firebird
