#pragma once
// The help page shipped with the program (HTML in the resources), in a browser window of its
// own beside the editor.

#include <QString>
#include <QTextBrowser>

namespace brastel::qt {

// The page of a language ("en", "fr"; English for any other) in a new top-level browser,
// captioned and sized to read, not yet shown.
QTextBrowser* CreateHelpWindow(const QString& language, const QString& caption);

}  // namespace brastel::qt
