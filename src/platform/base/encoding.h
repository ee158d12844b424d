#pragma once

#include <QByteArray>
#include <QString>

/// How a database stores its texts.
enum class Encoding { Utf8, Win1257 };

/// Throws an Error that names the first character which the encoding cannot store.
QByteArray Encode(const QString& text, Encoding encoding);
QString Decode(QByteArrayView bytes, Encoding encoding);
/// The text with "?" for each character that the encoding cannot store.
QString Storable(const QString& text, Encoding encoding);

/// For text kept in a binary column, which does not say how it is encoded.
QString DecodeUnknown(QByteArrayView bytes);
