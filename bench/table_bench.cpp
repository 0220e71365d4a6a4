// The whole move table out and in: export as CSV and JSON, and an import that changes every
// move, on the standard Emerald image on disk.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "document/ImageDocument.h"
#include "document/TableExport.h"
#include "document/TableReading.h"
#include "testing/StandardTestImage.h"
#include "text/Csv.h"

namespace {

class TableBenchImage {
 public:
  TableBenchImage()
      : path_((std::filesystem::temp_directory_path() /
               ("brastel-table-bench-" + std::to_string(::getpid()) + ".gba"))
                  .string()) {
    if (!brastel::WriteStandardTestImage(path_, "BPEE", 0)) {
      throw std::runtime_error("cannot write " + path_);
    }
  }
  ~TableBenchImage() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

const TableBenchImage& Image() {
  static const TableBenchImage image;
  return image;
}

std::unique_ptr<brastel::ImageDocument> OpenDocument(benchmark::State& state) {
  auto document = std::make_unique<brastel::ImageDocument>();
  if (document->Open(Image().Path()).game == nullptr) state.SkipWithError("not supported");
  return document;
}

// The exported CSV with every move's power and accuracy set from seed, so that two seeds give
// two tables that each change all 354 moves.
std::string EveryMoveChanged(const brastel::ImageDocument& document, int seed) {
  brastel::CsvReading table = brastel::ReadCsv(brastel::ExportCsv(document.Image()));
  std::string text = brastel::CsvLine(table.records.front());
  for (std::size_t r = 1; r < table.records.size(); ++r) {
    brastel::CsvRecord& row = table.records[r];
    row[3] = std::to_string((static_cast<int>(r) + seed) % 250 + 1);
    row[5] = std::to_string((static_cast<int>(r) * 7 + seed) % 100 + 1);
    text += brastel::CsvLine(row);
  }
  return text;
}

void BM_ExportCsv(benchmark::State& state) {
  const auto document = OpenDocument(state);
  for (auto _ : state) benchmark::DoNotOptimize(brastel::ExportCsv(document->Image()));
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMicrosecond);

void BM_ExportJson(benchmark::State& state) {
  const auto document = OpenDocument(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(brastel::ExportJson(document->Header(), document->Image()));
  }
}
BENCHMARK(BM_ExportJson)->Unit(benchmark::kMicrosecond);

// Reading the file and checking every row, with the count of bytes the write would put.
void BM_ImportDryRunAllMoves(benchmark::State& state) {
  const auto document = OpenDocument(state);
  const std::string text = EveryMoveChanged(*document, 1);
  for (auto _ : state) {
    const brastel::TableReading reading = brastel::ReadTableText(text);
    const brastel::ImportOutcome outcome =
        document->ImportTable(reading.rows, brastel::ImportMode::DryRun);
    if (outcome.MovesChanged() != brastel::kMoveCount) state.SkipWithError("not every move");
  }
}
BENCHMARK(BM_ImportDryRunAllMoves)->Unit(benchmark::kMillisecond);

// The whole import: checking, the one write of 354 moves, and reading every table again.
void BM_ImportAllMoves(benchmark::State& state) {
  // Each run starts from the image as written, whatever the run before left in it.
  if (!brastel::WriteStandardTestImage(Image().Path(), "BPEE", 0)) state.SkipWithError("write");
  const auto document = OpenDocument(state);
  const std::string tables[] = {EveryMoveChanged(*document, 1), EveryMoveChanged(*document, 2)};
  int next = 0;
  for (auto _ : state) {
    const brastel::TableReading reading = brastel::ReadTableText(tables[next]);
    next = 1 - next;
    const brastel::ImportOutcome outcome = document->ImportTable(reading.rows);
    if (outcome.write != brastel::WriteOutcome::Written ||
        outcome.MovesChanged() != brastel::kMoveCount) {
      state.SkipWithError("import failed");
    }
  }
}
BENCHMARK(BM_ImportAllMoves)->Unit(benchmark::kMillisecond);

}  // namespace
