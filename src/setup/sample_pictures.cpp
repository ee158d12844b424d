#include "setup/sample_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "common/main_form_dati.h"
#include "common/picture_list.h"

namespace {

constexpr int kPicturesPerWork = 2;

/// A timber frame seen from the front, with the spot that the controller found ringed in red.
QImage Photograph(Key work, int number) {
  QImage image{480, 360, QImage::Format_RGB32};
  QPainter painter{&image};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(image.rect(), QColor{0xB8, 0xC4, 0xCC});            // the shop's wall
  painter.fillRect(QRect{0, 300, 480, 60}, QColor{0x7A, 0x75, 0x70});  // the floor
  const QColor timber{0xD9, 0xB3, 0x7A};
  painter.fillRect(QRect{40, 40, 400, 250}, QColor{0xC9, 0xA2, 0x6A});
  for (int stud = 0; stud <= 6; ++stud)
    painter.fillRect(QRect{40 + stud * 64, 40, 16, 250}, timber);
  painter.fillRect(QRect{40, 40, 400, 16}, timber);
  painter.fillRect(QRect{40, 274, 400, 16}, timber);
  const int spot = static_cast<int>(work * 7 + number * 3) % 6;
  painter.setPen(QPen{Qt::red, 6});
  painter.drawEllipse(QPoint{88 + spot * 56, 110 + number * 70}, 38, 30);
  return image;
}

/// Writes the picture unless a file has the name; false when the file is not there after all.
bool Place(const QString& path, Key work, int number) {
  if (QFileInfo::exists(path)) return true;
  return Photograph(work, number).save(path, "JPG", 80);
}

}  // namespace

void PlaceSamplePictures(const QString& databasePath) {
  if (!QDir::isAbsolutePath(databasePath)) return;
  QDir folder = QFileInfo{databasePath}.dir();
  if (!folder.mkpath("Bildes") || !folder.cd("Bildes")) return;
  for (const Record& row : Db().rows("SELECT ISN FROM O_ZQ_DARBI "
                                     "WHERE KONTROLE_PAPILDLAIKS IS NOT NULL ORDER BY ISN")) {
    QStringList paths;
    for (int number = 1; number <= kPicturesPerWork; ++number) {
      const QString path = folder.filePath(QString{"darbs_%1_%2.jpg"}.arg(row.key()).arg(number));
      if (Place(path, row.key(), number)) paths << QDir::toNativeSeparators(path);
    }
    if (paths.isEmpty()) continue;
    Db().execute("UPDATE O_ZQ_DARBI SET FOTO = :FOTO WHERE ISN = :ISN",
                 {{"FOTO", PictureListText(paths)}, {"ISN", row.key()}});
  }
}
