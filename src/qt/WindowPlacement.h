#pragma once
// Where the main window and the in-game preview stood and how large they were, kept in the user's
// settings from one run to the next.

#include <QByteArray>
#include <QSettings>
#include <QWidget>

namespace brastel::qt {

// The keys of the main window's placement and of the in-game preview's.
inline constexpr const char* kMainWindowPlacementKey = "MainWindow/Geometry";
inline constexpr const char* kPreviewPlacementKey = "PreviewWindow/Geometry";

// The placement the last run saved under key, or nothing.
QByteArray SavedWindowPlacement(const QSettings& settings,
                                const char* key = kMainWindowPlacementKey);
void SaveWindowPlacement(QSettings& settings, const QWidget& window,
                         const char* key = kMainWindowPlacementKey);
// Moves a shown window, frame included, wholly onto the screen that holds most of it (the
// nearest one when none does), shrinking it to that screen's free area when it is larger. A
// placement saved on a screen that is no longer attached, or larger than the screen is now,
// would otherwise leave the window, or its title bar, out of reach. A maximised window is
// left as it is.
void KeepOnScreen(QWidget& window);

}  // namespace brastel::qt
