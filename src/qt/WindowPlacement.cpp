#include "qt/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace brastel::qt {
QByteArray SavedWindowPlacement(const QSettings& settings, const char* key) {
  return settings.value(QString::fromLatin1(key)).toByteArray();
}

namespace {

// The screen that shows the largest part of frame, or the one nearest to it.
const QScreen* ScreenFor(const QRect& frame) {
  const QScreen* best = nullptr;
  qint64 bestArea = -1;
  qint64 bestDistance = -1;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    const QRect shared = area.intersected(frame);
    const qint64 covered = shared.isEmpty() ? 0 : qint64{shared.width()} * shared.height();
    const QPoint gap = area.center() - frame.center();
    const qint64 distance = qint64{gap.x()} * gap.x() + qint64{gap.y()} * gap.y();
    if (covered > bestArea || (covered == bestArea && distance < bestDistance)) {
      best = screen;
      bestArea = covered;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

void KeepOnScreen(QWidget& window) {
  if (window.isMaximized() || window.isFullScreen()) return;
  const QRect frame = window.frameGeometry();
  const QScreen* screen = ScreenFor(frame);
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize decorations = frame.size() - window.size();
  const QSize inside = window.size().boundedTo(area.size() - decorations);
  if (inside != window.size()) window.resize(inside.expandedTo(window.minimumSize()));
  const QSize outer = window.size() + decorations;
  const int x =
      std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
  const int y =
      std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
  if (QPoint(x, y) != frame.topLeft()) window.move(x, y);
}

void SaveWindowPlacement(QSettings& settings, const QWidget& window, const char* key) {
  // The normal geometry and the maximised state together, so that a window closed maximised
  // comes back maximised over the size it had before.
  settings.setValue(QString::fromLatin1(key), window.saveGeometry());
  settings.sync();
}

}  // namespace brastel::qt
