#include "qt/WindowPlacement.h"

namespace brastel::qt {
namespace {

const QString kPlacementKey = QStringLiteral("MainWindow/Geometry");

}  // namespace

QByteArray SavedWindowPlacement(const QSettings& settings) {
  return settings.value(kPlacementKey).toByteArray();
}

void SaveWindowPlacement(QSettings& settings, const QWidget& window) {
  // The normal geometry and the maximised state together, so that a window closed maximised
  // comes back maximised over the size it had before.
  settings.setValue(kPlacementKey, window.saveGeometry());
  settings.sync();
}

}  // namespace brastel::qt
