#pragma once
// What the Qt tests share: the editor on a scripted port drawn as real widgets, with the
// standard Emerald image open, and ways to let Qt deliver what a test sent.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "../image/TempFile.h"
#include "app/EditorView.h"
#include "testing/ScriptedUserPort.h"
#include "window/BrastelEditor.h"

namespace brastel::testing {

// Lets Qt deliver every posted event and repaint.
void Settle();
// Makes the window of widget the active one, as a user's click on it would.
void Activate(QWidget* widget);

// A scripted port that can look at the window while a box is up.
class WatchingPort : public forms::ScriptedUserPort {
 public:
  std::function<void(const forms::MessageBoxRequest&)> whileShown;
  forms::MessageAnswer ShowMessage(const forms::MessageBoxRequest& request) override {
    if (whileShown) whileShown(request);
    return ScriptedUserPort::ShowMessage(request);
  }
};

struct QtSession {
  QtSession();
  ~QtSession();

  TempDir folder;
  std::string image;
  WatchingPort port;
  std::unique_ptr<BrastelEditor> editor;
  std::unique_ptr<qt::EditorView> view;

  TMainForm& Main() { return editor->MainForm; }
  // The widget that draws a control of the main window or of the pointer dialog.
  template <typename W>
  W* Widget(const forms::Control* control) {
    qt::FormView* formView = view->ViewOf(control->Owner());
    return formView != nullptr ? qobject_cast<W*>(formView->WidgetOf(*control)) : nullptr;
  }
};

}  // namespace brastel::testing

// Failures show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
