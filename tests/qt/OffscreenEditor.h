#pragma once
// The editor drawn as real Qt widgets on the offscreen platform, on a scripted port, with
// the standard test image of Emerald at hand.

#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/EditorView.h"
#include "testing/ScriptedUserPort.h"
#include "window/BrastelEditor.h"

namespace brastel::qt::testing {

class OffscreenEditor {
 public:
  // settings: the placements of the windows; options: the editor's own settings (the
  // preview shown or not, the options), for this run only when none is given.
  explicit OffscreenEditor(QSettings* settings = nullptr, forms::SettingsPort* options = nullptr);

  BrastelEditor& Editor() { return *editor_; }
  TMainForm& Main() { return editor_->MainForm; }
  EditorView& View() { return *view_; }
  QMainWindow& Window();
  QWidget* WidgetOf(const forms::Control& control);
  // The height of the menu bar above the client area and the status bar below it.
  int BarsHeight();
  forms::ScriptedUserPort& Port() { return port_; }

  // File > Open choosing the standard image, and Options > Language > Français, as clicks.
  void OpenImage();
  void ChooseFrench();
  // Makes the main window the active one, as the user's click on it would.
  void Activate();
  void Resize(int width, int height);

  // Lets every posted event and pending layout run.
  static void Settle();

 private:
  QTemporaryDir folder_;
  std::string image_;
  forms::ScriptedUserPort port_;
  std::unique_ptr<BrastelEditor> editor_;
  std::unique_ptr<EditorView> view_;
};

}  // namespace brastel::qt::testing
