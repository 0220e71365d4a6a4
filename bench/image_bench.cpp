// Opening and saving, timed on the standard Emerald image and on an image built to defeat a
// byte-at-a-time room measurement.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "document/ImageDocument.h"
#include "image/ImageLoading.h"
#include "image/ImageWriting.h"
#include "image/TableCheck.h"
#include "image/TableLocating.h"
#include "testing/StandardTestImage.h"

namespace {

using brastel::GameImage;

// Where the adversarial run of 0xFF begins: past every Emerald table, so the tables stay
// intact and only the descriptions move into the run.
constexpr std::uint32_t kFfRunStart = 0x620000;

class BenchImages {
 public:
  BenchImages()
      : folder_(std::filesystem::temp_directory_path() /
                ("brastel-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    if (!brastel::WriteStandardTestImage(Emerald(), "BPEE", 0)) {
      throw std::runtime_error("cannot write " + Emerald());
    }
    if (!brastel::WriteStandardTestImage(FrenchEmerald(), "BPEF", 0)) {
      throw std::runtime_error("cannot write " + FrenchEmerald());
    }
    WriteAdversarial();
  }
  ~BenchImages() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string Emerald() const { return (folder_ / "emerald.gba").string(); }
  std::string Adversarial() const { return (folder_ / "adversarial.gba").string(); }
  std::string FrenchEmerald() const { return (folder_ / "french-emerald.gba").string(); }

 private:
  // All 354 description pointers lead, in a scrambled order, into one run of 0xFF bytes that
  // lasts to the end of the 16 MiB file.
  void WriteAdversarial() const {
    std::vector<std::uint8_t> bytes = brastel::MakeStandardTestImage("BPEE", 0);
    std::fill(bytes.begin() + kFfRunStart, bytes.end(), 0xFF);
    const std::uint32_t pointers =
        brastel::FindSupportedGame("BPEE", 0)->offsets.DescPointersOffset;
    for (std::uint32_t i = 0; i < brastel::kMoveCount; ++i) {
      const std::uint32_t target = kFfRunStart + ((i * 211) % brastel::kMoveCount) * 0x6000;
      bytes[pointers + 4 * i] = static_cast<std::uint8_t>(target);
      bytes[pointers + 4 * i + 1] = static_cast<std::uint8_t>(target >> 8);
      bytes[pointers + 4 * i + 2] = static_cast<std::uint8_t>(target >> 16);
    }
    std::FILE* file = std::fopen(Adversarial().c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
      throw std::runtime_error("cannot write " + Adversarial());
    }
  }

  std::filesystem::path folder_;
};

const BenchImages& Images() {
  static const BenchImages images;
  return images;
}

void Open(benchmark::State& state, const std::string& path) {
  auto document = std::make_unique<brastel::ImageDocument>();
  for (auto _ : state) {
    const brastel::OpenOutcome outcome = document->Open(path);
    if (outcome.game == nullptr) state.SkipWithError("image not supported");
    benchmark::DoNotOptimize(document->Moves());
  }
}

void BM_OpenStandardEmerald(benchmark::State& state) {
  Open(state, Images().Emerald());
}
BENCHMARK(BM_OpenStandardEmerald)->Unit(benchmark::kMillisecond);

void BM_OpenAdversarial(benchmark::State& state) {
  Open(state, Images().Adversarial());
}
BENCHMARK(BM_OpenAdversarial)->Unit(benchmark::kMillisecond);

// What opening asks the game's code before trusting a row: the words that hold each table's
// address, read from the file (a few dozen bytes); for a French row, which has no map of its
// code, a look through the whole image for a word pointing at each table.
void LocateTables(benchmark::State& state, const std::string& path) {
  auto image = std::make_unique<GameImage>();
  image->RomIn.Open(path);
  const brastel::ImageHeader header = brastel::ReadHeader(image->RomIn);
  const brastel::SupportedGame* game = brastel::FindSupportedGame(header.code, header.version);
  if (game == nullptr) state.SkipWithError("image not supported");
  for (auto _ : state) {
    const brastel::TableLocation location = brastel::LocateTables(image->RomIn, *game);
    if (!location.Trusted()) state.SkipWithError("the standard image is not trusted");
    benchmark::DoNotOptimize(location.offsets);
  }
}

void BM_LocateTablesOfStandardEmerald(benchmark::State& state) {
  LocateTables(state, Images().Emerald());
}
BENCHMARK(BM_LocateTablesOfStandardEmerald)->Unit(benchmark::kMicrosecond);

void BM_LocateTablesOfStandardFrenchEmerald(benchmark::State& state) {
  LocateTables(state, Images().FrenchEmerald());
}
BENCHMARK(BM_LocateTablesOfStandardFrenchEmerald)->Unit(benchmark::kMillisecond);

void BM_OpenStandardFrenchEmerald(benchmark::State& state) {
  Open(state, Images().FrenchEmerald());
}
BENCHMARK(BM_OpenStandardFrenchEmerald)->Unit(benchmark::kMillisecond);

// The check opening makes before trusting a row, on the bytes of the tables it has read: all
// 354 name slots and description pointers of the standard Emerald image. (The contest-effect
// descriptions add one comparison per text to the reading that finds their ends.)
void BM_CheckTablesOfStandardEmerald(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = brastel::MakeStandardTestImage("BPEE", 0);
  const brastel::TableOffsets& at = brastel::FindSupportedGame("BPEE", 0)->offsets;
  const std::span<const std::uint8_t> names(bytes.data() + at.NamesOffset,
                                            std::size_t{brastel::kMoveCount} * 13);
  const std::span<const std::uint8_t> pointers(bytes.data() + at.DescPointersOffset,
                                               std::size_t{brastel::kMoveCount} * 4);
  const auto size = static_cast<std::int64_t>(bytes.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(names.data());
    benchmark::DoNotOptimize(pointers.data());
    const bool checked =
        brastel::NameSlotsEnded(names) && brastel::PointersIntoFile(pointers, size);
    if (!checked) state.SkipWithError("the standard image failed the check");
    benchmark::DoNotOptimize(checked);
  }
}
BENCHMARK(BM_CheckTablesOfStandardEmerald)->Unit(benchmark::kMicrosecond);

// Turning one move into the bytes a save would put, record by record: the planning part of
// Save, without the file.
void BM_EncodeMove(benchmark::State& state) {
  auto image = std::make_unique<GameImage>();
  const std::string path = Images().Emerald();
  if (brastel::OpenImage(*image, path).game == nullptr) state.SkipWithError("not supported");
  brastel::MoveClass& move = image->Moves[100];
  move.name = "BENCH";
  move.contestEffect = 5;
  const brastel::TableOffsets& at = image->Offsets;
  for (auto _ : state) {
    benchmark::DoNotOptimize(brastel::EncodeName(at, 100, move.name));
    benchmark::DoNotOptimize(brastel::EncodeBattleBytes(at, 100, move));
    benchmark::DoNotOptimize(brastel::EncodeDescription(move, brastel::kStandardImageSize));
    benchmark::DoNotOptimize(brastel::EncodeContestBytes(at, 100, move));
    benchmark::DoNotOptimize(
        brastel::EncodeContestEffect(at, 5, image->ContestEffects[5], true, true));
  }
}
BENCHMARK(BM_EncodeMove)->Unit(benchmark::kMicrosecond);

// The whole of Save as the window runs it: the check that the file is still the one opened,
// the comparison of the bytes under every range, the write, the close, and the reading again
// of what the written bytes can change.
void BM_DocumentSaveMove(benchmark::State& state) {
  auto document = std::make_unique<brastel::ImageDocument>();
  if (document->Open(Images().Emerald()).game == nullptr) state.SkipWithError("not supported");
  brastel::MoveClass edited = document->Moves()[100];
  bool odd = false;
  for (auto _ : state) {
    // A different power each time, so that every save writes something new.
    edited.power = odd ? 40 : 50;
    odd = !odd;
    if (document->SaveMove(100, edited, nullptr) != brastel::WriteOutcome::Written) {
      state.SkipWithError("save failed");
    }
  }
}
BENCHMARK(BM_DocumentSaveMove)->Unit(benchmark::kMicrosecond);

// Every table read again, and the bytes a write may go over kept as read: what a write that
// did not land (or Reload) costs, against the refresh after a save above.
void BM_DocumentReload(benchmark::State& state) {
  auto document = std::make_unique<brastel::ImageDocument>();
  if (document->Open(Images().Emerald()).game == nullptr) state.SkipWithError("not supported");
  for (auto _ : state) document->Reload();
}
BENCHMARK(BM_DocumentReload)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
