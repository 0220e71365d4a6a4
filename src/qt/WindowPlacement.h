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

}  // namespace brastel::qt
