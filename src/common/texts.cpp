#include "common/texts.h"

QString JoinConditions(const QStringList& conditions) {
  QString joined;
  for (const QString& condition : conditions) {
    if (!condition.isEmpty()) joined += " AND " + condition;
  }
  return joined;
}

QString ReplaceChars(QString text, const QString& fromChars, const QString& toChars) {
  for (QChar& character : text) {
    const qsizetype place = fromChars.indexOf(character);
    if (place >= 0 && place < toChars.size()) character = toChars[place];
  }
  return text;
}

QString ToLatinLetters(const QString& text) {
  static const QString kFrom =
      "ĀāČčĒēĢģĪīĶķĻļŅņŠšŪūŽž"
      "АаБбВвГгДдЕеЁёЖжЗзИиЙйКкЛлМмНнОоПпРрСсТтУуФфХхЦцЧчШшЩщЪъЫыЬьЭэЮюЯя/";
  static const QString kTo =
      "AaCcEeGgIiKkLlNnSsUuZz"
      "AaBbVvGgDdEeJjZzZzIiIiKkLlMmNnOoPpRrSsTtUuFfHhCcCcSsSs--Ii--EeJjJj-";
  Q_ASSERT(kFrom.size() == kTo.size());
  return ReplaceChars(text, kFrom, kTo);
}
