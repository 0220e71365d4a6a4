/*
 * Builds a browser on one of two built-in help pages and lets the keyboard drive its scroll bars.
 * CreateHelpWindow returns it without a parent and unshown, so showing it is the caller's task.
 * Closing the window, Escape included, also deletes it, so a pointer kept past that must be one
 * that notices, such as QPointer.
 */
#include "qt/HelpWindow.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QUrl>

namespace brastel::qt {

HelpBrowser::HelpBrowser() {
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
}

void HelpBrowser::keyPressEvent(QKeyEvent* event) {
  // The keypad bit is dropped so that arrows carrying it count as plain ones. Shift and Alt
  // combinations stay with the base class.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier) {
    QTextBrowser::keyPressEvent(event);
    return;
  }
  // The browser moves through a page only where a caret could go, and a page to read has
  // none: these keys move the view itself.
  QScrollBar* down = verticalScrollBar();
  QScrollBar* across = horizontalScrollBar();
  switch (event->key()) {
    case Qt::Key_Escape:
      // Only a bare Escape closes; Ctrl+Escape goes on to the base class.
      if (modifiers != Qt::NoModifier) break;
      close();
      return;
    case Qt::Key_PageUp:
      down->triggerAction(QAbstractSlider::SliderPageStepSub);
      return;
    case Qt::Key_PageDown:
      down->triggerAction(QAbstractSlider::SliderPageStepAdd);
      return;
    case Qt::Key_Up:
      down->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return;
    case Qt::Key_Down:
      down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return;
    case Qt::Key_Left:
      across->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return;
    case Qt::Key_Right:
      across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return;
    case Qt::Key_Home:
      down->triggerAction(QAbstractSlider::SliderToMinimum);
      return;
    case Qt::Key_End:
      down->triggerAction(QAbstractSlider::SliderToMaximum);
      return;
    default:
      break;
  }
  QTextBrowser::keyPressEvent(event);
}

QTextBrowser* CreateHelpWindow(const QString& language, const QString& caption) {
  auto* browser = new HelpBrowser;
  browser->setWindowTitle(caption);
  browser->setOpenExternalLinks(true);
  // The match is exact: "fr" gives fr.html, while "fr_CA" or an empty text gives en.html.
  const QString page =
      language == QStringLiteral("fr") ? QStringLiteral("fr") : QStringLiteral("en");
  browser->setSource(QUrl(QStringLiteral("qrc:/help/") + page + QStringLiteral(".html")));
  browser->resize(560, 640);
  return browser;
}

}  // namespace brastel::qt
