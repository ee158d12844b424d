#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// The QR code of the bytes, at error correction level M in the smallest version that holds them:
/// each module a square of `moduleSize` pixels, dark ones black, with no white margin. When
/// `fileName` is not empty the picture is also saved there as a BMP, replacing the file. A text
/// too long for any QR code gives a null image and writes no file; a file that cannot be written
/// throws an Error.
QImage MakeQrBitmap(const QByteArray& text, int moduleSize, const QString& fileName = {});
