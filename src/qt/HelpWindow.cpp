/*
 * Builds the help browser, which deletes itself when closed, so a pointer kept to it must be one
 * that notices; a language other than "fr" gets the English page.
 */
#include "qt/HelpWindow.h"

#include <QUrl>

namespace brastel::qt {

QTextBrowser* CreateHelpWindow(const QString& language, const QString& caption) {
  auto* browser = new QTextBrowser;
  browser->setAttribute(Qt::WA_DeleteOnClose);
  browser->setWindowTitle(caption);
  browser->setOpenExternalLinks(true);
  const QString page =
      language == QStringLiteral("fr") ? QStringLiteral("fr") : QStringLiteral("en");
  browser->setSource(QUrl(QStringLiteral("qrc:/help/") + page + QStringLiteral(".html")));
  browser->resize(560, 640);
  return browser;
}

}  // namespace brastel::qt
