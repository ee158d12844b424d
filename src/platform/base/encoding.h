#pragma once

#include <QByteArray>
#include <QString>

/// How a database stores its texts.
enum class Encoding { Utf8, Win1257 };

/// Throws an Error that names the first character which the encoding cannot store.
QByteArray Encode(const QString& text, Encoding encoding);
/// As Encode, but a character that the encoding cannot store becomes "?", as Windows converts
/// text to its code page.
QByteArray EncodeLossy(const QString& text, Encoding encoding);
QString Decode(QByteArrayView bytes, Encoding encoding);
/// The text with "?" for each character that the encoding cannot store.
QString Storable(const QString& text, Encoding encoding);

/// The first characters of a text, as many as a column or a cell holds: a character outside the
/// basic plane takes two UTF-16 units and is never cut in half.
QString LeftCharacters(const QString& text, qsizetype characters);

/// For text kept in a binary column, which does not say how it is encoded.
QString DecodeUnknown(QByteArrayView bytes);
