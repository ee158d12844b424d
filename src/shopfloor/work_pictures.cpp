#include "shopfloor/work_pictures.h"

#include <QFileInfo>

#include "common/main_form_dati.h"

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
