#pragma once
// Where the main window stood and how large it was, kept in the user's settings from one run
// to the next.

#include <QByteArray>
#include <QSettings>
#include <QWidget>

namespace brastel::qt {

// The placement the last run saved, or nothing.
QByteArray SavedWindowPlacement(const QSettings& settings);
void SaveWindowPlacement(QSettings& settings, const QWidget& window);
// Moves a shown window, frame included, wholly onto the screen that holds most of it (the
// nearest one when none does), shrinking it to that screen's free area when it is larger. A
// placement saved on a screen that is no longer attached, or larger than the screen is now,
// would otherwise leave the window, or its title bar, out of reach. A maximised window is
// left as it is.
void KeepOnScreen(QWidget& window);

}  // namespace brastel::qt
