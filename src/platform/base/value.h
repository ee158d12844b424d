#pragma once

#include <QByteArray>
#include <QString>
#include <concepts>
#include <optional>
#include <type_traits>
#include <variant>

#include "platform/base/moment.h"

/// The key of a table's row, its column ISN.
using Key = int;

/// What a column or a parameter holds. NULL reads as 0, as the empty text and as no moment.
class Value {
 public:
  enum class Type { Null, Integer, Number, Text, Timestamp, Bytes };

  Value() = default;
  Value(std::nullopt_t) {}
  template <std::integral Integer>
  Value(Integer integer) : held_(static_cast<qint64>(integer)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> Value(Enum code) : held_(static_cast<qint64>(code)) {}
  Value(double number) : held_(number) {}
  Value(QString text) : held_(std::move(text)) {}
  Value(const char* text) : held_(QString::fromUtf8(text)) {}
  Value(QByteArray bytes) : held_(std::move(bytes)) {}
  Value(Moment moment) : held_(moment) {}
  template <class Count, class Unit>
  Value(std::chrono::duration<Count, Unit> length) : held_(kZeroDay + length) {}
  template <class T>
  Value(const std::optional<T>& maybe) : Value(maybe ? Value{*maybe} : Value{}) {}
  /// Some columns store a flag as "T" and others as 1, so the caller has to say which.
  Value(bool) = delete;

  Type type() const { return static_cast<Type>(held_.index()); }
  bool isNull() const { return type() == Type::Null; }
  /// Whether a text flag is set: it holds exactly "T".
  bool isT() const;

  /// Text that is no number reads as 0; a fraction is rounded.
  int toInt() const;
  /// The whole number as it is held, without narrowing it to an int.
  qint64 toInt64() const;
  double toDouble() const;
  /// Numbers and moments as NumberText and MomentText write them.
  QString toText() const;
  std::optional<Moment> toMoment() const;
  /// A timestamp's distance from kZeroDay.
  Duration toDuration() const;
  QByteArray toBytes() const;

  /// A number by its FormatNumber mask, a moment by its FormatMoment pattern, the rest as text.
  QString format(const QString& mask) const;

  /// Numbers are compared as numbers, whatever their type. NULL equals only NULL.
  bool operator==(const Value& other) const;

 private:
  bool isNumeric() const { return type() == Type::Integer || type() == Type::Number; }

  std::variant<std::monostate, qint64, double, QString, Moment, QByteArray> held_;
};
