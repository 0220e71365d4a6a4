// Opens arbitrary bytes as an image of one of the supported games, first through the core and
// then through the editor, the way a user would open a hacked or damaged file.
//
// Input: byte 0 picks the game row (240 and above: the header itself comes from the input,
// so most such images are unsupported); byte 1 picks the file's size class and bytes 2..4
// refine it; the rest is a list of patches, each (table, offset high, offset low, length,
// bytes...), laid over the standard test image of that row.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BrastelEditor.h"
#include "forms/ScriptedUserPort.h"
#include "image/ImageLayout.h"
#include "image/ImageLoading.h"
#include "image/RomAccess.h"
#include "image/StandardTestImage.h"
#include "image/SupportedGames.h"
#include "text/TokenString.h"

namespace {

using brastel::SupportedGames;

[[noreturn]] void Fail(const char* what, long long a = 0, long long b = 0) {
  std::fprintf(stderr, "invariant broken: %s (%lld, %lld)\n", what, a, b);
  std::abort();
}

void Check(bool condition, const char* what, long long a = 0, long long b = 0) {
  if (!condition) Fail(what, a, b);
}

// The bytes of the standard image that are not zero, as runs: writing only these into a
// sparse file gives the whole image at a fraction of the cost of 16 MiB per input.
using Runs = std::map<std::uint32_t, std::vector<std::uint8_t>>;

const Runs& StandardRuns(std::size_t row) {
  static std::array<std::unique_ptr<Runs>, SupportedGames.size()> cache;
  if (!cache[row]) {
    const brastel::SupportedGame& game = SupportedGames[row];
    const std::vector<std::uint8_t> image = brastel::MakeStandardTestImage(
        game.code,
        static_cast<std::uint8_t>(game.version == brastel::kAnyVersion ? 0 : game.version));
    auto runs = std::make_unique<Runs>();
    std::size_t p = 0;
    while (p < image.size()) {
      if (image[p] == 0) {
        ++p;
        continue;
      }
      // Short stretches of zeros stay inside a run so that the runs are few.
      std::size_t end = p;
      std::size_t zeros = 0;
      while (end < image.size() && zeros < 64) {
        zeros = image[end] == 0 ? zeros + 1 : 0;
        ++end;
      }
      end -= zeros;
      (*runs)[static_cast<std::uint32_t>(p)] =
          std::vector<std::uint8_t>(image.begin() + static_cast<std::ptrdiff_t>(p),
                                    image.begin() + static_cast<std::ptrdiff_t>(end));
      p = end;
    }
    cache[row] = std::move(runs);
  }
  return *cache[row];
}

char tempDir[] = "/tmp/brastel-fuzz-XXXXXX";

const std::string& ImagePath() {
  static const std::string path = [] {
    if (::mkdtemp(tempDir) == nullptr) Fail("mkdtemp");
    std::atexit([] {
      ::unlink((std::string(tempDir) + "/image.gba").c_str());
      ::rmdir(tempDir);
    });
    return std::string(tempDir) + "/image.gba";
  }();
  return path;
}

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::size_t Remaining() const { return size_ - pos_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// The image as it will be on disk: its bytes in memory (for the reference reads) and the
// ranges that are not zero (for writing it sparsely). The storage is kept from one input to
// the next and only the bytes written last time are cleared: a fresh 16 MiB buffer for every
// input would cost more than everything else together.
class Image {
 public:
  explicit Image(std::size_t size) : size_(size) {
    static std::vector<std::uint8_t> storage;
    static std::vector<std::pair<std::uint32_t, std::uint32_t>> dirty;
    if (storage.size() < size) storage.resize(size);
    for (const auto& [begin, end] : dirty)
      std::fill(storage.begin() + begin, storage.begin() + end, 0);
    dirty.clear();
    bytes_ = &storage;
    written_ = &dirty;
  }

  std::size_t Size() const { return size_; }
  const std::uint8_t* Data() const { return bytes_->data(); }
  const std::vector<std::pair<std::uint32_t, std::uint32_t>>& Written() const { return *written_; }

  void Put(std::uint32_t at, const std::uint8_t* data, std::size_t count) {
    if (at >= size_) return;
    const std::size_t n = std::min<std::size_t>(count, size_ - at);
    std::copy(data, data + n, bytes_->begin() + at);
    written_->emplace_back(at, static_cast<std::uint32_t>(at + n));
  }
  // A byte the way every table read takes it: the end of the file reads as -1.
  int Get(std::uint64_t at) const { return at < size_ ? (*bytes_)[at] : -1; }

 private:
  std::size_t size_;
  std::vector<std::uint8_t>* bytes_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>>* written_;
};

Image BuildImage(Input& in, std::size_t row) {
  const brastel::TableOffsets& offsets = SupportedGames[row].offsets;
  const std::uint8_t sizeClass = in.Byte();
  const std::uint32_t r =
      (std::uint32_t{in.Byte()} << 16) | (std::uint32_t{in.Byte()} << 8) | in.Byte();
  std::size_t size = brastel::kStandardImageSize;
  switch (sizeClass % 5) {
    case 0:
      break;
    case 1:  // cut anywhere between the first table and the end of the descriptions
      size = offsets.NamesOffset +
             r % (brastel::kStandardDescriptionsStart + 0x1000 - offsets.NamesOffset);
      break;
    case 2:  // short: often not even a header
      size = r & 0xFFFF;
      break;
    case 3:  // the descriptions run into the end of the file
      size = brastel::kStandardDescriptionsStart + (r & 0xFFF);
      break;
    case 4:  // longer than any pointer can reach
      size = brastel::kStandardImageSize + (r & 0xFFFF);
      break;
  }
  Image image(size);
  for (const auto& [at, run] : StandardRuns(row)) image.Put(at, run.data(), run.size());

  const std::uint32_t tables[] = {offsets.NamesOffset,
                                  offsets.DataOffset,
                                  offsets.DescPointersOffset,
                                  offsets.ContestDataOffset,
                                  offsets.ContestDescsOffset,
                                  offsets.ContestEffectsOffset,
                                  brastel::kStandardDescriptionsStart};
  while (in.Remaining() >= 4) {
    const std::uint8_t table = in.Byte();
    std::uint32_t at = (std::uint32_t{in.Byte()} << 8) | in.Byte();
    if (table % 8 == 7) {
      at = (at << 8) | in.Byte();  // anywhere, the header included
    } else {
      const std::uint32_t base = tables[table % 7];
      at += base != 0 ? base : brastel::kStandardDescriptionsStart;
    }
    std::vector<std::uint8_t> patch(std::min<std::size_t>(in.Byte(), in.Remaining()));
    for (std::uint8_t& b : patch) b = in.Byte();
    image.Put(at, patch.data(), patch.size());
  }
  return image;
}

void WriteSparse(const Image& image, const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("open for writing");
  if (::ftruncate(fd, static_cast<off_t>(image.Size())) != 0) Fail("ftruncate");
  for (const auto& [begin, end] : image.Written()) {
    if (::pwrite(fd, image.Data() + begin, end - begin, begin) !=
        static_cast<ssize_t>(end - begin)) {
      Fail("pwrite");
    }
  }
  ::close(fd);
}

std::int64_t SizeOnDisk(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

// The room of a description the slow way, a byte at a time; nullopt when the span is longer
// than this check is willing to walk.
std::optional<int> ReferenceRoom(const Image& image, std::uint32_t offset) {
  const std::int64_t size = static_cast<std::int64_t>(image.Size());
  if (offset >= size || offset > brastel::kMaxOffset) return -1;
  const std::int64_t last = std::min<std::int64_t>(brastel::kMaxOffset, size - 1);
  constexpr std::int64_t kWalk = 1 << 16;
  std::int64_t p = offset;
  bool seen = false;
  while (p < last) {
    if (p - offset > kWalk) return std::nullopt;
    const bool ff = image.Data()[p] == 0xFF;
    if (!ff && seen) break;
    seen = seen || ff;
    ++p;
  }
  return static_cast<int>(p - offset) - 1;
}

std::string ReferenceString(const Image& image, std::uint64_t offset, int n) {
  std::string text;
  for (int k = 0; k < n; ++k) {
    const int b = image.Get(offset + static_cast<std::uint64_t>(k));
    if (b < 0 || b == brastel::Terminator) break;
    text += brastel::DecodeChar(static_cast<std::uint8_t>(b));
  }
  return text;
}

void CheckLoaded(const Image& image, const brastel::GameImage& rom) {
  using namespace brastel;
  const TableOffsets& offsets = rom.Offsets;
  for (int i = 0; i < kMoveCount; ++i) {
    const MoveClass& move = rom.Moves[static_cast<std::size_t>(i)];
    Check(move.name == ReferenceString(image, offsets.NamesOffset + 13ull * i, kNameLength), "name",
          i);
    const std::uint64_t battle = offsets.DataOffset + 12ull * i;
    const std::uint8_t fields[] = {move.effect,       move.power,
                                   move.type,         move.accuracy,
                                   move.pp,           move.effectAccuracy,
                                   move.target,       static_cast<std::uint8_t>(move.priority),
                                   move.flags.Value()};
    for (int k = 0; k < 9; ++k) {
      Check(fields[k] == (image.Get(battle + static_cast<std::uint64_t>(k)) & 0xFF), "battle", i,
            k);
    }
    std::uint32_t pointer = 0;
    for (int k = 0; k < 3; ++k) {
      pointer |=
          static_cast<std::uint32_t>(image.Get(offsets.DescPointersOffset + 4ull * i + k) & 0xFF)
          << (8 * k);
    }
    Check(move.descOffset == static_cast<std::int32_t>(pointer), "pointer", i, move.descOffset);
    Check(move.room >= -1, "room below -1", i, move.room);
    // The span the description may be written back into never reaches past the file.
    Check(move.room < 0 || pointer + static_cast<std::int64_t>(move.room) + 1 <
                               static_cast<std::int64_t>(image.Size()),
          "room past the end", i, move.room);
    // A span longer than the walk is longer than any room a description is given.
    const int room =
        std::min(ReferenceRoom(image, pointer).value_or(kMaxDescriptionRoom), kMaxDescriptionRoom);
    Check(move.room == room, "room", move.room, room);
    Check(move.description == ReferenceString(image, pointer, room), "description", i);
    if (offsets.HasContestTables()) {
      const std::uint64_t contest = offsets.ContestDataOffset + 8ull * i;
      Check(move.contestEffect == (image.Get(contest) & 0xFF), "contest effect", i);
      Check(move.contestType == (image.Get(contest + 1) & 0xFF), "contest type", i);
    }
  }
  if (!offsets.HasContestTables()) return;
  for (int e = 0; e < kContestEffectCount; ++e) {
    const ContestClass& effect = rom.ContestEffects[static_cast<std::size_t>(e)];
    const std::uint64_t record = offsets.ContestEffectsOffset + 4ull * e;
    Check(effect.appeal == static_cast<std::uint8_t>(image.Get(record + 1) / 10), "appeal", e);
    Check(effect.jam == static_cast<std::uint8_t>(image.Get(record + 2) / 10), "jam", e);
  }
}

// The editor on the same file: open, look at a few moves, save them. Whatever the file
// holds, nothing may crash and no save may change the file's size.
void DriveEditor(Input& in, const std::string& path, std::int64_t size, bool supported) {
  brastel::forms::ScriptedUserPort port;
  auto editor = std::make_unique<brastel::BrastelEditor>(port);
  brastel::TMainForm& form = editor->MainForm;
  port.files.push_back(path);
  form.Open1->UserClick();
  Check(form.Save1->Enabled() == supported, "Save enabled only with a supported image");
  Check(form.MoveListBox->ItemCount() == (supported ? brastel::kMoveCount : 0), "list",
        form.MoveListBox->ItemCount());
  for (int step = 0; step < 3; ++step) {
    const int row = (in.Byte() << 8 | in.Byte()) % brastel::kMoveCount;
    form.MoveListBox->UserSelect(row);
    form.Save1->UserClick();
    Check(SizeOnDisk(path) == size, "a save changed the size", SizeOnDisk(path), size);
  }
  form.Close1->UserClick();
  Check(form.MoveListBox->ItemCount() == 0, "list after Close");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const std::uint8_t first = in.Byte();
  const std::size_t row = first % SupportedGames.size();
  // A header from the input: most such images are not supported and must load nothing.
  std::uint8_t header[5] = {};
  if (first >= 240) {
    for (std::uint8_t& b : header) b = in.Byte();
  }
  Image image = BuildImage(in, row);
  if (first >= 240) {
    image.Put(brastel::kCodeOffset, header, 4);
    image.Put(brastel::kVersionOffset, header + 4, 1);
  }
  const std::string& path = ImagePath();
  WriteSparse(image, path);
  const auto fileSize = static_cast<std::int64_t>(image.Size());

  std::string code;
  for (int k = 0; k < brastel::kCodeLength; ++k) {
    code.push_back(
        static_cast<char>(image.Get(brastel::kCodeOffset + static_cast<unsigned>(k)) & 0xFF));
  }
  const brastel::SupportedGame* expected = brastel::FindSupportedGame(
      code, static_cast<std::uint8_t>(image.Get(brastel::kVersionOffset) & 0xFF));

  auto rom = std::make_unique<brastel::GameImage>();
  const brastel::OpenOutcome outcome = brastel::OpenImage(*rom, path);
  Check(outcome.readable, "a regular file opens");
  Check(outcome.game == expected, "identification");
  if (outcome.game != nullptr) CheckLoaded(image, *rom);
  rom.reset();

  // Patches were consumed by BuildImage; the editor's choices come from the input's start.
  Input choices(data, size);
  DriveEditor(choices, path, fileSize, outcome.game != nullptr);
  return 0;
}
