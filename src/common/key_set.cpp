#include "common/key_set.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/base/numbers.h"

Keys ParseKeySet(QStringView text) {
  Keys keys;
  for (const QStringView element : text.left(text.lastIndexOf('|') + 1).tokenize(u'|')) {
    if (const auto key = ParseInteger(element)) keys.push_back(*key);
  }
  return keys;
}

QString KeySetText(const Keys& keys) {
  QString text;
  for (const Key key : keys) text += '|' + QString::number(key) + '|';
  return text;
}

bool KeySetContains(const QString& text, Key key) { return text.contains(KeySetText({key})); }

Keys KeysFoundIn(const QString& text) {
  static const QRegularExpression kDigits{R"(\d+)"};
  Keys keys;
  for (const QRegularExpressionMatch& match : kDigits.globalMatch(text)) {
    if (const auto key = ParseInteger(match.capturedView())) keys.push_back(*key);
  }
  return keys;
}

QString InKeys(const QString& column, const Keys& keys) {
  constexpr qsizetype kLongestList = 1500;  // the server's limit
  if (keys.empty()) return "1 = 0";
  QStringList numbers;
  for (const Key key : keys) numbers << QString::number(key);
  QStringList lists;
  for (qsizetype from = 0; from < numbers.size(); from += kLongestList) {
    lists << column + " IN (" + numbers.mid(from, kLongestList).join(',') + ')';
  }
  return '(' + lists.join(" OR ") + ')';
}
