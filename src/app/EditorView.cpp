#include "app/EditorView.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "qt/WindowPlacement.h"

namespace brastel::qt {
namespace {

// Keeps the dialog's idea of its frame in step with the main window's until the dialog has
// been framed itself, so that its first centring over the main window is right.
class FrameFollower : public QObject {
 public:
  FrameFollower(FormView& main, FormView& dialog)
      : QObject(main.Window()), main_(main), dialog_(dialog) {
    main.Window()->installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show) {
      Follow();
    }
    return false;
  }

 private:
  void Follow() {
    const QSize decorations = main_.Decorations();
    dialog_.SetFrameEstimate(decorations.width(), decorations.height());
  }

  FormView& main_;
  FormView& dialog_;
};

}  // namespace

EditorView::EditorView(BrastelEditor& editor, QSettings* settings)
    : editor_(editor), settings_(settings) {
  main_ = std::make_unique<FormView>(
      editor.MainForm, nullptr,
      settings != nullptr ? SavedWindowPlacement(*settings) : QByteArray());
  descPointer_ = std::make_unique<FormView>(editor.DescPointerForm, main_->Window());
  follower_ = new FrameFollower(*main_, *descPointer_);
  preview_ = std::make_unique<FormView>(
      editor.PreviewForm, main_->Window(),
      settings != nullptr ? SavedWindowPlacement(*settings, kPreviewPlacementKey) : QByteArray());
  preview_->keepOnScreen = true;
  // Closed by the user, the preview's placement is saved at once: the next run that shows it
  // shows it there.
  preview_->onHidden = [this] { SavePreviewPlacement(); };
  main_->onHidden = [this] {
    SavePlacement();
    if (onMainWindowClosed) onMainWindowClosed();
  };
}

EditorView::~EditorView() {
  // The program may end without the window closing first (the session ends).
  SavePlacement();
  delete follower_;
  preview_.reset();
  descPointer_.reset();
  main_.reset();
}

void EditorView::SavePlacement() {
  if (settings_ == nullptr || placementSaved_) return;
  SaveWindowPlacement(*settings_, *main_->Window());
  SavePreviewPlacement();
  placementSaved_ = true;
}

void EditorView::SavePreviewPlacement() {
  if (settings_ == nullptr || !preview_->EverShown()) return;
  SaveWindowPlacement(*settings_, *preview_->Window(), kPreviewPlacementKey);
}

FormView* EditorView::ViewOf(const forms::Form& form) {
  if (&form == &editor_.MainForm) return main_.get();
  if (&form == &editor_.DescPointerForm) return descPointer_.get();
  if (&form == &editor_.PreviewForm) return preview_.get();
  return nullptr;
}

}  // namespace brastel::qt
