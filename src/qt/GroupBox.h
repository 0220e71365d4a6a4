#pragma once
// The classic group box: its caption sits on the frame's top line, so that the controls
// placed from the box's top edge stand inside the frame as designed.

#include <QGroupBox>

namespace brastel::qt {

class GroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kTitleLeft = 8;
};

}  // namespace brastel::qt
