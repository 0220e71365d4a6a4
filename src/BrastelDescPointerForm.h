#pragma once
// The description-pointer dialog: takes a new file offset in hexadecimal, writes it into the
// selected move's pointer at once and reloads the description from there.

#include "EditorState.h"
#include "forms/Application.h"
#include "forms/Form.h"

namespace brastel {

class TMainForm;

class TDescPointerForm : public forms::Form {
 public:
  TDescPointerForm(forms::Application& application, EditorState& state, TMainForm& mainForm);

  forms::Label* DescPointerLabel = nullptr;
  forms::Edit* DescPointerEdit = nullptr;
  forms::Button* OKButton = nullptr;
  forms::Button* CancelButton = nullptr;

  void FormShow();
  void FormKeyDown(int& key);
  void OKButtonClick();
  void CancelButtonClick();

 private:
  EditorState& state_;
  TMainForm& mainForm_;
};

}  // namespace brastel
