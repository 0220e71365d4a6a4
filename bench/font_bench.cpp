// The preview's costs: measuring one description on every screen of its game and drawing it
// on one, as each keystroke does; and reading the fonts, which opening an image never does
// (the preview reads them when it first shows), timed here for the record.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/ImageDocument.h"
#include "image/GameFont.h"
#include "image/TextDrawing.h"
#include "image/TextFit.h"
#include "testing/FontFixture.h"
#include "testing/MemoryFiles.h"
#include "testing/StandardTestImage.h"

namespace {

using brastel::FontKind;

// A description of the games' own length: two full lines.
const std::vector<std::uint8_t> kDescription =
    brastel::GameBytesOf("A powerful attack that may#cause the foe to flinch.");

// An image of code with its fonts, as the font benchmarks read it.
std::vector<std::uint8_t> FontImageBytes(std::string_view code) {
  std::vector<std::uint8_t> bytes = brastel::MakeStandardTestImage(code, 0);
  if (code == "BPRF") {
    // A French release whose tables are nowhere: the search reads the whole image.
  } else if (code == "BPEF") {
    // A French release: the English tables somewhere else.
    brastel::FontPlace normal = brastel::FontPlacesOf("BPEE", 0)->normal;
    brastel::FontPlace narrow = *brastel::FontPlacesOf("BPEE", 0)->second;
    normal.widths += 0x100;
    normal.glyphs += 0x100;
    narrow.widths += 0x100;
    narrow.glyphs += 0x100;
    brastel::WriteFixtureFont(
        bytes, normal, brastel::EnglishWidthTable(brastel::FontFamily::Emerald, FontKind::Normal));
    brastel::WriteFixtureFont(
        bytes, narrow, brastel::EnglishWidthTable(brastel::FontFamily::Emerald, FontKind::Second));
  } else {
    brastel::WriteFixtureFonts(bytes, code, 0);
  }
  return bytes;
}

struct FontImage {
  explicit FontImage(std::string_view code) {
    files.Put("image.gba", FontImageBytes(code));
    in.Open("image.gba", files);
  }
  brastel::MemoryFiles files;
  brastel::RomInStream in;
};

brastel::GameFonts EmeraldFonts() {
  static FontImage image("BPEE");
  return *brastel::LoadGameFonts(image.in, "BPEE", 0).fonts;
}

void MeasureDescription(benchmark::State& state) {
  const brastel::GameFonts fonts = EmeraldFonts();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        brastel::CheckFit(fonts, brastel::MoveText::Description, kDescription));
  }
}
BENCHMARK(MeasureDescription);

void DrawDescription(benchmark::State& state) {
  const brastel::GameFonts fonts = EmeraldFonts();
  const brastel::TextScreen& summary =
      brastel::ScreensOf(brastel::FontFamily::Emerald, brastel::MoveText::Description)[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(brastel::DrawText(fonts, summary, kDescription));
  }
}
BENCHMARK(DrawDescription);

void LoadFonts(benchmark::State& state, std::string_view code) {
  FontImage image(code);
  for (auto _ : state) {
    benchmark::DoNotOptimize(brastel::LoadGameFonts(image.in, code, 0));
  }
}
BENCHMARK_CAPTURE(LoadFonts, English, std::string_view("BPEE"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFonts, FrenchSearch, std::string_view("BPEF"))->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(LoadFonts, FrenchNotFound, std::string_view("BPRF"))
    ->Unit(benchmark::kMillisecond);

// An image with its fonts, on disk: opening it, and opening it and then reading its fonts as
// the window does when it first shows a description, tell what the preview adds; a French
// release's fonts are searched for.
class FontImageFile {
 public:
  explicit FontImageFile(std::string_view code)
      : path_((std::filesystem::temp_directory_path() / ("brastel-font-bench-" + std::string(code) +
                                                         "-" + std::to_string(::getpid()) + ".gba"))
                  .string()) {
    const std::vector<std::uint8_t> bytes = FontImageBytes(code);
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
      throw std::runtime_error("cannot write " + path_);
    }
  }
  ~FontImageFile() { std::remove(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

const FontImageFile& ImageFile(std::string_view code) {
  static const FontImageFile english("BPEE");
  static const FontImageFile french("BPEF");
  return code == "BPEF" ? french : english;
}

void OpenImage(benchmark::State& state, std::string_view code) {
  auto document = std::make_unique<brastel::ImageDocument>();
  for (auto _ : state) benchmark::DoNotOptimize(document->Open(ImageFile(code).Path()));
}
BENCHMARK_CAPTURE(OpenImage, English, std::string_view("BPEE"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenImage, French, std::string_view("BPEF"))->Unit(benchmark::kMillisecond);

void OpenImageAndReadFonts(benchmark::State& state, std::string_view code) {
  auto document = std::make_unique<brastel::ImageDocument>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(document->Open(ImageFile(code).Path()));
    brastel::RomInStream in;
    in.Open(ImageFile(code).Path());
    benchmark::DoNotOptimize(brastel::LoadGameFonts(in, code, 0));
  }
}
BENCHMARK_CAPTURE(OpenImageAndReadFonts, English, std::string_view("BPEE"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenImageAndReadFonts, French, std::string_view("BPEF"))
    ->Unit(benchmark::kMillisecond);

}  // namespace
