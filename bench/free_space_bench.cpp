// Find Free Space on 32 MiB images: the search reads the file in blocks and looks at about one
// byte in each window outside runs of 0xFF, so even a search that finds nothing stays well
// under what a user would notice.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "document/ImageDocument.h"
#include "image/FreeSpace.h"
#include "testing/MemoryFiles.h"
#include "testing/StandardTestImage.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kImageSize = std::size_t{32} << 20;
// A description of 60 game characters and its terminator.
constexpr std::uint32_t kLength = 61;

// Bytes of every value, as code and compressed graphics are, with the short runs of 0xFF that
// padding and graphics hold: nowhere a run long enough for a place.
Bytes BusyImage() {
  Bytes bytes(kImageSize);
  std::mt19937 random(7);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  for (std::size_t at = 0; at + 64 < kImageSize; at += 1000 + random() % 3000) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), random() % 30, 0xFF);
  }
  return bytes;
}

// Runs of 0xFF each one byte too short for a place, one after another: every byte the search
// samples is 0xFF, so it measures every run.
Bytes AlmostFreeImage() {
  Bytes bytes(kImageSize, 0xFF);
  const std::size_t window = kLength + 2 * brastel::kFreeSpaceMargin;
  for (std::size_t at = window - 1; at < kImageSize; at += window) bytes[at] = 0x00;
  return bytes;
}

// A game whose map makes every offset a pointer can hold free: the search looks through all
// of them, as it does through the largest map a game has.
constexpr brastel::ByteRange kEverything[] = {{0, 0x1000000}};
const brastel::SupportedGame kAllMapped{"TEST", 0, "Test", {}, kEverything};
// A game without a map, whose places come from runs of 16 KiB.
const brastel::SupportedGame kUnmapped{"TEST", 0, "Test", {}, {}};

void Search(benchmark::State& state, const Bytes& bytes, const brastel::SupportedGame& game) {
  brastel::MemoryFiles files;
  files.Put("image.gba", bytes);
  brastel::RomInStream in;
  if (!in.Open("image.gba", files)) state.SkipWithError("cannot open");
  brastel::FreeSpaceQuery query;
  query.length = kLength;
  for (auto _ : state) benchmark::DoNotOptimize(brastel::FindFreeSpace(in, game, query));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::min<std::size_t>(bytes.size(), 1 << 24)));
}

// Nothing to find: every addressable byte (the first 16 MiB) is looked through.
void BM_FindFreeSpaceNoneIn32MiB(benchmark::State& state) {
  static const Bytes bytes = BusyImage();
  Search(state, bytes, kAllMapped);
}
BENCHMARK(BM_FindFreeSpaceNoneIn32MiB)->Unit(benchmark::kMillisecond);

void BM_FindFreeSpaceRunsJustTooShortIn32MiB(benchmark::State& state) {
  static const Bytes bytes = AlmostFreeImage();
  Search(state, bytes, kAllMapped);
}
BENCHMARK(BM_FindFreeSpaceRunsJustTooShortIn32MiB)->Unit(benchmark::kMillisecond);

// Without a map, on the same images: no run of 16 KiB anywhere.
void BM_FindFreeSpaceWithoutAMapNoneIn32MiB(benchmark::State& state) {
  static const Bytes bytes = BusyImage();
  Search(state, bytes, kUnmapped);
}
BENCHMARK(BM_FindFreeSpaceWithoutAMapNoneIn32MiB)->Unit(benchmark::kMillisecond);

void BM_FindFreeSpaceWithoutAMapShortRunsIn32MiB(benchmark::State& state) {
  static const Bytes bytes = AlmostFreeImage();
  Search(state, bytes, kUnmapped);
}
BENCHMARK(BM_FindFreeSpaceWithoutAMapShortRunsIn32MiB)->Unit(benchmark::kMillisecond);

// Through the document, on a file on disk: the standard Emerald image grown to 32 MiB of busy
// bytes after its tables, with one place near the last 24-bit offset, at the end of Emerald's
// free space.
class DiskImage {
 public:
  DiskImage()
      : path_(std::filesystem::temp_directory_path() /
              ("brastel-free-space-" + std::to_string(::getpid()) + ".gba")) {
    Bytes bytes = BusyImage();
    const Bytes standard = brastel::MakeStandardTestImage("BPEE", 0);
    std::copy(standard.begin(), standard.begin() + 0x701000, bytes.begin());
    std::fill_n(bytes.begin() + 0xFFF000, 0x200, 0xFF);
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
      throw std::runtime_error("cannot write " + path_.string());
    }
  }
  ~DiskImage() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void BM_DocumentFindFreeSpaceOnDisk32MiB(benchmark::State& state) {
  static const DiskImage image;
  auto document = std::make_unique<brastel::ImageDocument>();
  if (document->Open(image.Path()).game == nullptr) state.SkipWithError("not supported");
  for (auto _ : state) {
    const auto place = document->FindFreeSpace(1, std::nullopt);
    if (!place || *place < 0xFFF000) state.SkipWithError("the place was not found");
  }
}
BENCHMARK(BM_DocumentFindFreeSpaceOnDisk32MiB)->Unit(benchmark::kMillisecond);

}  // namespace
