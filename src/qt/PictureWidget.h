#pragma once
// Shows a picture control's pixels, each as a square of the control's scale: the sharp,
// blocky enlargement of a game screen, never a smoothed one.

#include <QImage>
#include <QWidget>

#include "forms/Picture.h"

namespace brastel::qt {

class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent) : QWidget(parent) {}

  // Takes the model's pixels and scale.
  void Show(const forms::Picture& picture);
  const QImage& Image() const { return image_; }
  int Scale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  int scale_ = 1;
};

}  // namespace brastel::qt
