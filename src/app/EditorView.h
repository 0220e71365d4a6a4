#pragma once
// The editor's forms drawn as Qt windows: the main window, window-modal over it the
// description-pointer dialog, and beside it the in-game preview.

#include <QSettings>
#include <functional>
#include <memory>

#include "qt/FormView.h"
#include "window/BrastelEditor.h"

namespace brastel::qt {

class EditorView {
 public:
  // With settings, the main window and the in-game preview come back where the last run left
  // them and their placements are saved when they go away; without, the window places itself as
  // designed and nothing is read or written.
  explicit EditorView(BrastelEditor& editor, QSettings* settings = nullptr);
  ~EditorView();
  EditorView(const EditorView&) = delete;
  EditorView& operator=(const EditorView&) = delete;

  FormView& MainView() { return *main_; }
  FormView& DescPointerView() { return *descPointer_; }
  FormView& PreviewView() { return *preview_; }
  // The view that draws `form`, if this editor has one.
  FormView* ViewOf(const forms::Form& form);

  // Runs when the main window has gone away at the model's word (Exit, the close box).
  std::function<void()> onMainWindowClosed;

 private:
  // The main window's placement and, if it was shown in this run, the preview's.
  void SavePlacement();
  void SavePreviewPlacement();

  BrastelEditor& editor_;
  QSettings* settings_;
  bool placementSaved_ = false;
  std::unique_ptr<FormView> main_;
  std::unique_ptr<FormView> descPointer_;
  std::unique_ptr<FormView> preview_;
  // Deleted before the dialog's view, which it refers to.
  QObject* follower_ = nullptr;
};

}  // namespace brastel::qt
