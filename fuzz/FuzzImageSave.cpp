// The editor on an arbitrary image: opens it with File > Open, selects a few moves, edits
// their texts now and then, and saves them. Whatever the file holds, nothing crashes, no save
// changes the file's size, and after the saves memory equals the file. Images live in
// memory; the input's layout is in ImageFuzzInput.h.

#include <memory>

#include "BrastelEditor.h"
#include "ImageFuzzInput.h"
#include "forms/ScriptedUserPort.h"

namespace {

using brastel::fuzz::Check;
using brastel::fuzz::Input;
using brastel::fuzz::kPath;

// The editor on the file: open, look at a few moves, save them.
void DriveEditor(Input& in, brastel::MemoryFiles& files, const brastel::SupportedGame* expected) {
  const auto size = static_cast<std::int64_t>(files.Size(kPath));
  brastel::forms::ScriptedUserPort port;
  auto editor = std::make_unique<brastel::BrastelEditor>(port, files);
  brastel::TMainForm& form = editor->MainForm;
  const brastel::ImageDocument& document = editor->state.Document;
  port.files.push_back(kPath);
  form.Open1->UserClick();
  Check(document.Game() == expected, "identification");
  const bool supported = expected != nullptr;
  Check(form.Save1->Enabled() == supported, "Save enabled only with a supported image");
  Check(form.MoveListBox->ItemCount() == (supported ? brastel::kMoveCount : 0), "list",
        form.MoveListBox->ItemCount());
  if (supported) brastel::fuzz::CheckLoaded(files, document.Image());
  // Each save reads every table again: a few per input are enough.
  const int saves = in.Byte() % 4;
  for (int step = 0; step < saves; ++step) {
    const int row = (in.Byte() << 8 | in.Byte()) % brastel::kMoveCount;
    form.MoveListBox->UserSelect(row);
    if (supported && in.Byte() % 2 == 0) {
      // An edited text too, so that descriptions are written over whatever they lie on.
      form.DescMemo->UserType("A");
      form.NameEdit->UserType("B");
    }
    form.Save1->UserClick();
    Check(static_cast<std::int64_t>(files.Size(kPath)) == size, "a save changed the size");
  }
  // After the writes, memory equals the file.
  if (supported && saves > 0) brastel::fuzz::CheckLoaded(files, document.Image());
  form.Close1->UserClick();
  Check(form.MoveListBox->ItemCount() == 0, "list after Close");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static brastel::MemoryFiles files;
  const brastel::SupportedGame* expected = brastel::fuzz::LendImage(data, size, files);
  // The editor's choices, read from the input's start (the image was built from all of it).
  Input choices(data, size);
  DriveEditor(choices, files, expected);
  brastel::fuzz::ReturnImage(files);
  return 0;
}
