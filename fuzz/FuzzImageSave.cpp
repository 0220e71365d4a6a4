// The editor on an arbitrary image: opens it with File > Open, selects a few moves, edits
// their texts now and then, saves them and undoes each save. Whatever the file holds, nothing
// crashes, no save changes the file's size, every undo puts back the bytes the image had, and
// after the saves memory equals the file. Images live in memory; the input's layout is in
// ImageFuzzInput.h.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "ImageFuzzInput.h"
#include "image/ImageLayout.h"
#include "testing/ScriptedUserPort.h"
#include "window/BrastelEditor.h"

namespace {

using brastel::fuzz::Check;
using brastel::fuzz::Input;
using brastel::fuzz::kPath;

// The editor on the file: open, look at a few moves, save them.
// The bytes a save of move i may write, as they are before it: the move's name slot, battle
// record, description span and contest records, and the record of its contest effect.
struct Place {
  std::uint64_t begin;
  std::vector<std::uint8_t> bytes;
};

std::vector<Place> PlacesOfMove(const brastel::MemoryFiles& files,
                                const brastel::ImageDocument& document, int i) {
  const brastel::TableOffsets& at = document.Offsets();
  const brastel::MoveClass& move = document.Moves()[static_cast<std::size_t>(i)];
  const auto index = static_cast<std::uint64_t>(i);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> spans = {
      {at.NamesOffset + brastel::kNameSlotSize * index, brastel::kNameSlotSize},
      {at.DataOffset + brastel::kBattleRecordSize * index, brastel::kBattleRecordSize},
  };
  if (move.room >= 0 && move.descOffset >= 0) {
    spans.emplace_back(static_cast<std::uint64_t>(move.descOffset), move.room + 1);
  }
  if (at.HasContestTables()) {
    spans.emplace_back(at.ContestDataOffset + brastel::kContestRecordSize * index,
                       brastel::kContestRecordSize);
    spans.emplace_back(at.ContestEffectsOffset +
                           brastel::kContestEffectRecordSize * std::uint64_t{move.contestEffect},
                       brastel::kContestEffectRecordSize);
  }
  const brastel::MemoryFiles::Bytes& now = *files.Find(kPath);
  const std::uint64_t size = files.Size(kPath);
  std::vector<Place> places;
  for (const auto& [begin, length] : spans) {
    if (begin >= size) continue;
    const std::uint64_t end = std::min(size, begin + length);
    places.push_back({begin,
                      {now.begin() + static_cast<std::ptrdiff_t>(begin),
                       now.begin() + static_cast<std::ptrdiff_t>(end)}});
  }
  return places;
}

// After the undo, every byte the save wrote lies in one of the move's places and holds again
// what it held before the save.
void CheckUndone(const brastel::MemoryFiles& files, const std::vector<Place>& places,
                 std::size_t firstWrite, std::size_t undoWrites) {
  const brastel::MemoryFiles::Bytes& now = *files.Find(kPath);
  const brastel::MemoryFiles::WriteLog& writes = *files.Writes(kPath);
  for (std::size_t w = firstWrite; w < undoWrites; ++w) {
    for (std::uint64_t b = writes[w].first; b < writes[w].second; ++b) {
      bool inside = false;
      for (const Place& place : places) {
        if (b < place.begin || b >= place.begin + place.bytes.size()) continue;
        inside = true;
        Check(now[b] == place.bytes[b - place.begin], "undo left a byte changed",
              static_cast<long long>(b));
      }
      Check(inside, "a save wrote outside the move's places", static_cast<long long>(b));
    }
  }
}

void DriveEditor(Input& in, brastel::MemoryFiles& files, const brastel::SupportedGame* expected) {
  const auto size = static_cast<std::int64_t>(files.Size(kPath));
  brastel::forms::ScriptedUserPort port;
  auto editor = std::make_unique<brastel::BrastelEditor>(port, files);
  // A whole copy of 16 MiB before the first save would be most of each run.
  editor->state.Document.KeepBackups(false);
  brastel::TMainForm& form = editor->MainForm;
  const brastel::ImageDocument& document = editor->state.Document;
  port.files.push_back(kPath);
  form.Open1->UserClick();
  Check(document.Game() == expected, "identification");
  const bool supported = expected != nullptr;
  // An image whose tables fail the opening's check is shown read-only.
  Check(form.Save1->Enabled() == (supported && !document.IsReadOnly()),
        "Save enabled only with a supported, writable image");
  Check(form.MoveListBox->ItemCount() == (supported ? brastel::kMoveCount : 0), "list",
        form.MoveListBox->ItemCount());
  // What opening read is fuzz_image_open's to check, on the same images: here, what the
  // saves leave. A few saves per input are enough.
  const int saves = in.Byte() % 4;
  for (int step = 0; step < saves; ++step) {
    const int row = (in.Byte() << 8 | in.Byte()) % brastel::kMoveCount;
    form.MoveListBox->UserSelect(row);
    if (supported && in.Byte() % 2 == 0) {
      // An edited text too, so that descriptions are written over whatever they lie on.
      form.DescMemo->UserType("A");
      form.NameEdit->UserType("B");
    }
    const std::vector<Place> places =
        supported ? PlacesOfMove(files, document, row) : std::vector<Place>{};
    const std::size_t firstWrite = files.Writes(kPath)->size();
    form.Save1->UserClick();
    Check(static_cast<std::int64_t>(files.Size(kPath)) == size, "a save changed the size");
    if (document.CanUndo()) {
      const std::size_t saveWrites = files.Writes(kPath)->size();
      form.Undo1->UserClick();
      Check(!document.CanUndo() && document.CanRedo(), "the save was not undone");
      CheckUndone(files, places, firstWrite, saveWrites);
    }
  }
  // After the writes, memory equals the file. A read-only image had Save disabled: nothing
  // could write there or be read again.
  if (supported && saves > 0 && !document.IsReadOnly()) {
    brastel::fuzz::CheckLoaded(files, document.Image());
  }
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
