#pragma once
// The dialog of a form without a menu: as the classic one, it hands its close box to whoever
// owns the model.

#include <QDialog>
#include <functional>

namespace brastel::qt {

class FormDialog : public QDialog {
 public:
  using QDialog::QDialog;
  // Says whether the dialog may close; without it the dialog closes as Qt's does.
  std::function<bool()> onCloseBox;

  // Escape and the close box reach the model, which decides whether the form goes away.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace brastel::qt
