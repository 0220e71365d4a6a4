// Opens arbitrary bytes as an image of one of the supported games, the way a user would open
// a hacked or damaged file, and checks what the document loaded against a byte-at-a-time
// reading: whatever the file holds, nothing crashes and nothing is read wrong. Images live in
// memory; the input's layout is in ImageFuzzInput.h.

#include "ImageFuzzInput.h"
#include "document/ImageDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brastel;
  static MemoryFiles files;
  const SupportedGame* expected = fuzz::LendImage(data, size, files);
  {
    ImageDocument document(files);
    const OpenOutcome outcome = document.Open(fuzz::kPath);
    fuzz::Check(outcome.readable, "a file in memory opens");
    fuzz::Check(outcome.game == expected, "identification");
    fuzz::Check(document.IsOpen() == (expected != nullptr), "open only when supported");
    if (expected != nullptr) fuzz::CheckLoaded(files, document.Image());
  }
  fuzz::ReturnImage(files);
  return 0;
}
