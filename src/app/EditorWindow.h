#pragma once
// The editor as the brastel program runs it: the window logic on the given ports, drawn as
// Qt windows, and the image named on the command line. main() is this and the event loop.

#include <QSettings>
#include <string>

#include "app/EditorView.h"
#include "forms/SettingsPort.h"
#include "forms/UserPort.h"
#include "window/BrastelEditor.h"

namespace brastel::qt {

class EditorWindow {
 public:
  // placement, when given, keeps the main window's size and position across runs.
  EditorWindow(forms::UserPort& port, forms::SettingsPort& settings, QSettings* placement = nullptr,
               ImageFiles& files = DiskFiles());
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;

  BrastelEditor& Editor() { return editor_; }
  EditorView& View() { return view_; }

  // Opens path as File > Open does once the file is chosen, with the same messages; a
  // relative path is taken from the current folder, so that the recent list can find it
  // again from anywhere.
  void OpenAtStart(const std::string& path);

 private:
  BrastelEditor editor_;
  EditorView view_;
};

}  // namespace brastel::qt
