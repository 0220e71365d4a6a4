#pragma once
// The editor as the program entry builds it: the application object on a user port, the
// state of the run, the main window and the description-pointer dialog.

#include "BrastelDescPointerForm.h"
#include "BrastelMainForm.h"
#include "EditorState.h"
#include "forms/Application.h"
#include "forms/UserPort.h"

namespace brastel {

class BrastelEditor {
 public:
  explicit BrastelEditor(forms::UserPort& port)
      : application(port),
        MainForm((application.title = ProgramName, application), state),
        DescPointerForm(application, state, MainForm) {
    MainForm.DescPointerForm = &DescPointerForm;
    MainForm.Show();
  }

  forms::Application application;
  EditorState state;
  TMainForm MainForm;
  TDescPointerForm DescPointerForm;
};

}  // namespace brastel
