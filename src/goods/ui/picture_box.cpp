#include "goods/ui/picture_box.h"

#include <QBuffer>
#include <QImageReader>
#include <QMouseEvent>

#include "platform/base/error.h"

bool IsGoodsPicture(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QBuffer::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer);
  return format == "png" || format == "jpeg";
}

PictureBox::PictureBox() {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMinimumSize(160, 160);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFrameShape(QFrame::StyledPanel);
  setCursor(Qt::PointingHandCursor);
}

void PictureBox::showPicture(const QByteArray& bytes) {
  QPixmap picture;
  if (!picture.loadFromData(bytes)) throw Error{"Attēlu nevar nolasīt !!!"};
  picture_ = picture;
  fit();
}

void PictureBox::clearPicture() {
  picture_ = {};
  clear();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fit();
}

void PictureBox::fit() {
  if (picture_.isNull()) return;
  const QSize room = contentsRect().size();
  const bool fits = picture_.width() <= room.width() && picture_.height() <= room.height();
  setPixmap(fits ? picture_ : picture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
