#include "common/texts.h"

QString JoinConditions(const QStringList& conditions) {
  QString joined;
  for (const QString& condition : conditions) {
    if (!condition.isEmpty()) joined += " AND " + condition;
  }
  return joined;
}

int PosNth(const QString& needle, const QString& text, int n) {
  if (needle.isEmpty()) return 0;
  qsizetype position = 0;
  for (int found = 0; found < n; ++found) {
    position = text.indexOf(needle, position) + 1;
    if (position == 0) break;
  }
  return static_cast<int>(position);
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
