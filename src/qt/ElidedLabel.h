#pragma once
// A status bar label that takes the room the others leave: a caption too long for it is
// shortened in the middle, and shown whole as its tool tip.

#include <QLabel>
#include <QString>

namespace brastel::qt {

class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;

  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Shown() const;
};

}  // namespace brastel::qt
