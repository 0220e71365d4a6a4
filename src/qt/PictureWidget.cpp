/*
 * Copies a picture's pixels into an image of its own and paints from that, so the picture need not
 * outlive Show.
 */
#include "qt/PictureWidget.h"

#include <QPainter>

namespace brastel::qt {

void PictureWidget::Show(const forms::Picture& picture) {
  QImage image(picture.PixelWidth(), picture.PixelHeight(), QImage::Format_RGB32);
  for (int y = 0; y < picture.PixelHeight(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Format_RGB32 expects 0xFF in the top byte, whatever PixelAt leaves there.
    for (int x = 0; x < picture.PixelWidth(); ++x) row[x] = 0xFF000000u | picture.PixelAt(x, y);
  }
  image_ = std::move(image);
  scale_ = picture.Scale();
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // At scale 3, a 10 by 20 image covers 30 by 60.
  painter.drawImage(QRect(0, 0, image_.width() * scale_, image_.height() * scale_), image_);
}

}  // namespace brastel::qt
