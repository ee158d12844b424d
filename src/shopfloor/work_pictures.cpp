#include "shopfloor/work_pictures.h"

#include <QFileInfo>

#include "common/main_form_dati.h"

QStringList ParsePictureList(const QString& text) {
  QStringList paths;
  QStringView rest = text;
  while (!rest.isEmpty()) {
    if (!rest.contains('|')) {
      paths << rest.toString();
      break;
    }
    if (rest.startsWith('|')) rest = rest.mid(1);
    const qsizetype bar = rest.indexOf('|');
    paths << rest.left(bar).toString();
    rest = bar < 0 ? QStringView{} : rest.mid(bar + 1);
    if (rest.startsWith('|')) rest = rest.mid(1);
  }
  return paths;
}

QString PictureListText(const QStringList& paths) {
  QString text;
  for (const QString& path : paths) text += '|' + path + '|';
  return text;
}

QStringList ReadWorkPictures(Key work) {
  return ParsePictureList(
      Db().value("SELECT FOTO FROM O_ZQ_DARBI WHERE ISN = :ISN", {{"ISN", work}}).toText());
}

void SaveWorkPictures(Key work, const QStringList& paths) {
  const QString text = PictureListText(paths);
  Db().execute("UPDATE O_ZQ_DARBI SET FOTO = :FOTO WHERE ISN = :ISN",
               {{"FOTO", text.isEmpty() ? Value{} : Value{text}}, {"ISN", work}});
}

bool IsStorablePicturePath(const QString& path) { return !path.isEmpty() && !path.contains('|'); }

bool IsViewablePicture(const QString& path) {
  const QFileInfo file{path};
  const QString kind = file.suffix().toLower();
  return file.isFile() && (kind == "png" || kind == "jpg" || kind == "jpeg");
}
