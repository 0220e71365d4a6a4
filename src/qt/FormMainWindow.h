#pragma once
// The main window of a form with a menu: as the classic one, it hands its close box to
// whoever owns the model.

#include <QMainWindow>
#include <functional>

namespace brastel::qt {

class FormMainWindow : public QMainWindow {
 public:
  // Says whether the window may close; without it the window closes as Qt's does.
  std::function<bool()> onCloseBox;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace brastel::qt
