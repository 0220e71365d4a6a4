#pragma once
// What the editor keeps for its whole run: the open image, and the language of the
// interface. The program entry creates one and hands it to the forms.

#include "document/ImageDocument.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

struct EditorState {
  explicit EditorState(ImageFiles& files = DiskFiles()) : Files(files), Document(files) {}

  // Where images are found: the disk, or memory in tests.
  ImageFiles& Files;
  ImageDocument Document;
  InterfaceLanguage Language = InterfaceLanguage::English;
};

}  // namespace brastel
