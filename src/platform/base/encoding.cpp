#include "platform/base/encoding.h"

#include <QStringDecoder>
#include <numeric>

#include "platform/base/error.h"

namespace {

/// The character of each byte, at that byte's position.
const QString& Win1257Characters() {
  static const QString characters = [] {
    QByteArray bytes(256, Qt::Uninitialized);
    std::iota(bytes.begin(), bytes.end(), 0);
    return QString{QStringDecoder{"windows-1257"}.decode(bytes)};
  }();
  return characters;
}

/// The bytes of the text; `missing` says what a character that the encoding lacks becomes.
template <typename Missing>
QByteArray EncodeWith(const QString& text, Encoding encoding, Missing missing) {
  if (encoding == Encoding::Utf8) return text.toUtf8();
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar character : text) {
    const qsizetype byte =
        character.unicode() < 0x80 ? character.unicode() : Win1257Characters().indexOf(character);
    bytes += byte < 0 ? missing(character) : static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace

QByteArray Encode(const QString& text, Encoding encoding) {
  return EncodeWith(text, encoding, [](QChar character) -> char {
    throw Error{QString{"Zīmi \"%1\" šajā datu bāzē saglabāt nevar !!!"}.arg(character)};
  });
}

QByteArray EncodeLossy(const QString& text, Encoding encoding) {
  return EncodeWith(text, encoding, [](QChar) { return '?'; });
}

QString Decode(QByteArrayView bytes, Encoding encoding) {
  if (encoding == Encoding::Utf8) return QString::fromUtf8(bytes);
  const QString& characters = Win1257Characters();
  QString text;
  text.reserve(bytes.size());
  for (const char byte : bytes) text += characters[static_cast<uchar>(byte)];
  return text;
}

QString Storable(const QString& text, Encoding encoding) {
  if (encoding == Encoding::Utf8) return text;
  QString storable = text;
  for (QChar& character : storable) {
    if (character.unicode() >= 0x80 && !Win1257Characters().contains(character)) character = '?';
  }
  return storable;
}

QString DecodeUnknown(QByteArrayView bytes) {
  return Decode(bytes, bytes.isValidUtf8() ? Encoding::Utf8 : Encoding::Win1257);
}

QString LeftCharacters(const QString& text, qsizetype characters) {
  qsizetype end = 0;
  for (qsizetype kept = 0; kept < characters && end < text.size(); ++kept) {
    end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
  }
  return text.left(end);
}
