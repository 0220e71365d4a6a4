#pragma once
// The editor's two forms drawn as Qt windows: the main window and, window-modal over it,
// the description-pointer dialog.

#include <functional>
#include <memory>

#include "BrastelEditor.h"
#include "qt/FormView.h"

namespace brastel::qt {

class EditorView {
 public:
  explicit EditorView(BrastelEditor& editor);
  ~EditorView();
  EditorView(const EditorView&) = delete;
  EditorView& operator=(const EditorView&) = delete;

  FormView& MainView() { return *main_; }
  FormView& DescPointerView() { return *descPointer_; }
  // The view that draws `form`, if this editor has one.
  FormView* ViewOf(const forms::Form& form);

  // Runs when the main window has gone away at the model's word (Exit, the close box).
  std::function<void()> onMainWindowClosed;

 private:
  BrastelEditor& editor_;
  std::unique_ptr<FormView> main_;
  std::unique_ptr<FormView> descPointer_;
  // Deleted before the dialog's view, which it refers to.
  QObject* follower_ = nullptr;
};

}  // namespace brastel::qt
