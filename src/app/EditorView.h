#pragma once
// The editor's two forms drawn as Qt windows: the main window and, window-modal over it,
// the description-pointer dialog.

#include <QSettings>
#include <functional>
#include <memory>

#include "qt/FormView.h"
#include "window/BrastelEditor.h"

namespace brastel::qt {

class EditorView {
 public:
  // With settings, the main window comes back where the last run left it and its placement
  // is saved when it goes away; without, the window places itself as designed and nothing
  // is read or written.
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
  void SavePlacement();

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
