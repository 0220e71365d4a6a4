#pragma once
// The editor as the program entry builds it: the application object on a user port, the
// state of the run, the main window, the description-pointer dialog and the in-game preview.

#include "forms/Application.h"
#include "forms/SettingsPort.h"
#include "forms/UserPort.h"
#include "window/DescPointerForm.h"
#include "window/EditorState.h"
#include "window/MainForm.h"
#include "window/PreviewForm.h"

namespace brastel {

class BrastelEditor {
 public:
  // Images are read and written through files: the disk, or memory in tests. Without a
  // settings port the editor remembers its settings for this run only.
  explicit BrastelEditor(forms::UserPort& port, ImageFiles& files = DiskFiles(),
                         forms::SettingsPort* settings = nullptr)
      : application(port, settings),
        state(files),
        MainForm((application.title = ProgramName, application), state),
        DescPointerForm(application, state, MainForm),
        PreviewForm(application, state) {
    MainForm.DescPointerForm = &DescPointerForm;
    MainForm.PreviewForm = &PreviewForm;
    // Closed by its own close box, the preview is unticked in the View menu.
    PreviewForm.OnCloseQuery = [this] {
      MainForm.PreviewClosedByUser();
      return true;
    };
    DescPointerForm.BeforeRepoint = [this](std::uint32_t offset) {
      return MainForm.BeforeRepointTo(offset);
    };
    DescPointerForm.CarriedDescription = [this] { return MainForm.CarriedDescription(); };
    DescPointerForm.OnRepointed = [this] { MainForm.DescriptionRepointed(); };
    DescPointerForm.ShownDescription = [this]() -> const std::string& {
      return MainForm.ShownDescription();
    };
    DescPointerForm.RunWrite = [this](const std::function<WriteOutcome()>& write) {
      return MainForm.WriteAskingForBackup(write);
    };
    MainForm.Show();
    MainForm.ShowPreviewAsLeft();
  }

  forms::Application application;
  EditorState state;
  TMainForm MainForm;
  TDescPointerForm DescPointerForm;
  TPreviewForm PreviewForm;
};

}  // namespace brastel
