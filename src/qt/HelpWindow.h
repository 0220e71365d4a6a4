#pragma once
// The help page shipped with the program (HTML in the resources), in a browser window of its
// own beside the editor, read from the keyboard as much as with the mouse.

#include <QString>
#include <QTextBrowser>

class QKeyEvent;

namespace brastel::qt {

// A page to read, not to edit: the arrows, Page Up and Page Down, Home and End (with Ctrl or
// without) move through it, and Escape closes the window.
class HelpBrowser : public QTextBrowser {
 public:
  HelpBrowser();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The page of a language ("en", "fr"; English for any other) in a new top-level browser,
// captioned and sized to read, not yet shown. It takes the keyboard when shown.
QTextBrowser* CreateHelpWindow(const QString& language, const QString& caption);

}  // namespace brastel::qt
