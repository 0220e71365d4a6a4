// The steps on files: making, copying, changing and denying them, and checking their bytes.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "image/FilePath.h"
#include "image/FontPlaces.h"
#include "scenario/Checks.h"
#include "scenario/ScenarioRun.h"
#include "scenario/StepTable.h"
#include "testing/FontFixture.h"
#include "testing/OtherProgramFiles.h"
#include "testing/StandardTestImage.h"

namespace brastel::scenario {
namespace {
namespace fs = std::filesystem;

// Reads the whole file unchanged: binary mode prevents newline translation, and the stream buffer
// iterators do not skip whitespace as formatted input would. An empty file gives an empty vector,
// not a failure.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + PathString(path));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void New(ScenarioRun& run, const Words& w) {
  Need(w, 4);
  const std::int64_t version = Number(w[3]);
  // Checked before the narrowing cast below, which would turn 256 into 0.
  if (version < 0 || version > 255) Fail("the version must be a byte");
  if (!WriteStandardTestImage(PathString(run.Path(w[1])), w[2],
                              static_cast<std::uint8_t>(version))) {
    Fail("cannot write " + w[1]);
  }
}

// Over whatever is there, byte for byte: MinGW's copy_file refuses to overwrite a file even
// when told to.
void Copy(ScenarioRun& run, const Words& w) {
  Need(w, 3);
  // The source is read completely before the target is opened with truncation, so copying a file
  // onto itself keeps its contents.
  const auto bytes = ReadFile(run.Path(w[1]));
  std::ofstream out(run.Path(w[2]), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Flushing pushes buffered bytes out before the test; a failed open or write also ends up here,
  // since the stream stays in its failed state.
  if (!out.flush()) Fail("cannot copy " + w[1] + " to " + w[2]);
}

void Remove(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  std::error_code error;
  testing::RemoveNow(run.Path(w[1]), error);
  if (error) Fail("cannot remove " + w[1] + ": " + error.message());
}

void Poke(ScenarioRun& run, const Words& w) {
  if (w.size() < 4) Fail("poke takes a path, an offset and bytes");
  const fs::path path = run.Path(w[1]);
  const std::int64_t offset = Number(w[2]);
  const auto bytes = Bytes(w, 3);
  // A file that does not exist yet is made, so that small fixtures need no other step.
  if (!fs::exists(path)) std::ofstream(path, std::ios::binary).flush();
  // Opening for both reading and writing keeps the existing contents, so only the poked bytes
  // change. This mode does not create a file, which is why a missing one is made first.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!file) Fail("cannot open " + w[1] + " to poke it");
  file.seekp(offset);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) Fail("cannot poke " + w[1]);
}

// Writes game-like fonts into an image where the game of its header keeps them; a French
// release's at its English release's places, where the search for them finds them too.
void Font(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  std::vector<std::uint8_t> bytes = ReadFile(run.Path(w[1]));
  // The highest index read below is 0xBC, so at least 189 bytes are needed; this also covers the
  // four code bytes at 0xAC to 0xAF.
  if (bytes.size() <= 0xBC) Fail(w[1] + " has no header");
  std::string code(bytes.begin() + 0xAC, bytes.begin() + 0xB0);
  std::uint8_t version = bytes[0xBC];
  // When a counterpart exists, both code and version are replaced for the lookup only; the header
  // bytes in the image stay as they are.
  if (const std::string_view english = EnglishCounterpart(code); !english.empty()) {
    code = english;
    version = 0;
  }
  // The fonts go into the copy in memory, so a failure here comes before the file is truncated and
  // leaves it untouched.
  if (!WriteFixtureFonts(bytes, code, version)) Fail("no place of the fonts is known for " + code);
  std::ofstream out(run.Path(w[1]), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) Fail("cannot write " + w[1]);
}

void DenyWrite(ScenarioRun& run, const Words& w) {
  Need(w, 3);
  // Only the entry in run.denied changes here, not the file or its permissions. Turning off a path
  // that was not denied does nothing.
  const std::string key = ScenarioRun::Canonical(run.Path(w[1]));
  if (w[2] == "on") {
    run.denied.insert(key);
  } else if (w[2] == "off") {
    run.denied.erase(key);
  } else {
    Fail("deny-write takes on or off");
  }
}

void Snapshot(ScenarioRun& run, const Words& w) {
  Need(w, 2);
  // The right side is evaluated first, so a failed read adds no empty entry and keeps an earlier
  // snapshot. A second snapshot under the same key replaces the first.
  run.snapshots[ScenarioRun::Canonical(run.Path(w[1]))] = ReadFile(run.Path(w[1]));
}

void ExpectBytes(ScenarioRun& run, const Words& w) {
  if (w.size() < 4) Fail("expect-bytes takes a path, an offset and bytes");
  const auto file = ReadFile(run.Path(w[1]));
  const std::int64_t offset = Number(w[2]);
  CheckBytes(file, offset, Bytes(w, 3));
}

void ExpectChanged(ScenarioRun& run, const Words& w) {
  // The step name and path make two words and each pair adds two, so a valid count is even. With
  // no pairs the file must equal its snapshot.
  if (w.size() < 2 || w.size() % 2 != 0)
    Fail("expect-changed takes a path and OFFSET LENGTH pairs");
  const auto snapshot = run.snapshots.find(ScenarioRun::Canonical(run.Path(w[1])));
  if (snapshot == run.snapshots.end()) Fail("no snapshot of " + w[1]);
  const auto now = ReadFile(run.Path(w[1]));
  // Has to come before CheckChangesWithin, which indexes both contents with the same positions.
  CheckSameSize(w[1], snapshot->second, now);
  std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
  for (std::size_t i = 2; i < w.size(); i += 2) {
    const std::int64_t start = Number(w[i]);
    // Turns a length into an exclusive end: the words 16 and 4 become {16, 20}.
    ranges.emplace_back(start, start + Number(w[i + 1]));
  }
  // The snapshot is left in place, so later expect-changed steps still compare with the same
  // earlier state.
  CheckChangesWithin(snapshot->second, now, ranges);
}

constexpr StepKind kSteps[] = {
    {"new", New},
    {"copy", Copy},
    {"remove", Remove},
    {"poke", Poke},
    {"font", Font},
    {"deny-write", DenyWrite},
    {"snapshot", Snapshot},
    {"expect-bytes", ExpectBytes},
    {"expect-changed", ExpectChanged},
};

}  // namespace

// The span points into a table with static storage, so it stays valid after the call.
std::span<const StepKind> FileSteps() {
  return kSteps;
}

}  // namespace brastel::scenario
