#pragma once

#include <QLabel>
#include <QPixmap>

/// Shows a picture from its top left corner, made smaller to fit when it is larger, never larger.
class PictureBox : public QLabel {
  Q_OBJECT

 public:
  PictureBox();

  /// Shows the bytes of a picture in any format that Qt reads, as the sibling product may store
  /// others than ours; throws for anything else, and then shows what it did.
  void showPicture(const QByteArray& bytes);
  void clearPicture();

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fit();

  QPixmap picture_;
};

/// Whether the bytes are those of a picture that the catalogue keeps: a PNG or a JPEG.
bool IsGoodsPicture(const QByteArray& bytes);
