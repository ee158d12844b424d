#include "common/qr_bitmap.h"

#include <qrencode.h>

#include <memory>

#include "platform/base/error.h"
#include "platform/seat/replacing_file.h"

QImage MakeQrBitmap(const QByteArray& text, int moduleSize, const QString& fileName) {
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code{
      QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free};
  if (!code) return {};

  const int modules = code->width;
  QImage bitmap{modules * moduleSize, modules * moduleSize, QImage::Format_Indexed8};
  bitmap.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < bitmap.height(); ++y) {
    uchar* line = bitmap.scanLine(y);
    const unsigned char* row = code->data + static_cast<ptrdiff_t>(y / moduleSize) * modules;
    for (int x = 0; x < bitmap.width(); ++x) line[x] = row[x / moduleSize] & 1;
  }
  if (!fileName.isEmpty()) {
    try {
      ReplacingFile file{fileName};
      if (!bitmap.save(&file.device(), "BMP")) throw Error{file.device().errorString()};
      file.commit();
    } catch (const Error&) {
      throw Error{"Nevarēju saglabāt failu " + fileName + " !!!"};
    }
  }
  return bitmap;
}
