#pragma once
// What the editor keeps for its whole run: the open image with its records, and the
// language of the interface. The program entry creates one and hands it to the forms.

#include "image/GameImage.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

struct EditorState {
  GameImage Rom;
  int Language = kEnglish;
};

}  // namespace brastel
