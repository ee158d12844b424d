#include "common/picture_list.h"

QStringList ParsePictureList(const QString& text) {
  QStringList paths;
  QStringView rest = text;
  while (!rest.isEmpty()) {
    // A path opens with a bar and ends at the next one, so that "||" is an empty path of its own;
    // a text without bars is one path.
    if (rest.startsWith('|')) rest = rest.mid(1);
    const qsizetype bar = rest.indexOf('|');
    paths << rest.left(bar).toString();
    rest = bar < 0 ? QStringView{} : rest.mid(bar + 1);
  }
  return paths;
}

QString PictureListText(const QStringList& paths) {
  QString text;
  for (const QString& path : paths) text += '|' + path + '|';
  return text;
}
