#include "platform/base/value.h"

#include <cmath>

#include "platform/base/encoding.h"
#include "platform/base/numbers.h"

bool Value::isT() const {
  const auto* text = std::get_if<QString>(&held_);
  return text && *text == u"T";
}

int Value::toInt() const {
  if (const auto* integer = std::get_if<qint64>(&held_)) return static_cast<int>(*integer);
  return static_cast<int>(std::llround(toDouble()));
}

qint64 Value::toInt64() const {
  if (const auto* integer = std::get_if<qint64>(&held_)) return *integer;
  return std::llround(toDouble());
}

double Value::toDouble() const {
  if (const auto* number = std::get_if<double>(&held_)) return *number;
  if (const auto* integer = std::get_if<qint64>(&held_)) return static_cast<double>(*integer);
  if (const auto* text = std::get_if<QString>(&held_)) return ParseNumber(*text).value_or(0);
  return 0;
}

QString Value::toText() const {
  switch (type()) {
    case Type::Null: break;
    case Type::Integer: return QString::number(std::get<qint64>(held_));
    case Type::Number: return NumberText(std::get<double>(held_));
    case Type::Text: return std::get<QString>(held_);
    case Type::Timestamp: return MomentText(std::get<Moment>(held_));
    case Type::Bytes: return DecodeUnknown(std::get<QByteArray>(held_));
  }
  return {};
}

std::optional<Moment> Value::toMoment() const {
  if (const auto* moment = std::get_if<Moment>(&held_)) return *moment;
  return std::nullopt;
}

Duration Value::toDuration() const { return toMoment().value_or(kZeroDay) - kZeroDay; }

QByteArray Value::toBytes() const {
  if (const auto* bytes = std::get_if<QByteArray>(&held_)) return *bytes;
  return toText().toUtf8();
}

QString Value::format(const QString& mask) const {
  if (mask.isEmpty()) return toText();
  if (isNumeric()) return FormatNumber(toDouble(), mask);
  if (const auto moment = toMoment()) return FormatMoment(*moment, mask);
  return toText();
}

bool Value::operator==(const Value& other) const {
  if (type() == other.type()) return held_ == other.held_;
  if (isNull() || other.isNull()) return false;
  if (isNumeric() && other.isNumeric()) return toDouble() == other.toDouble();
  return toText() == other.toText();
}
