// Reads arbitrary text as a move table and imports it into the standard Emerald image held in
// memory, the way a user would import a hand-edited or damaged spreadsheet.
//
// Input: when byte 0 is below 0x20, the rest follows the header row export writes, so that most
// inputs are tables; otherwise the whole input is the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ImageFuzzInput.h"
#include "document/ImageDocument.h"
#include "document/TableExport.h"
#include "document/TableReading.h"
#include "testing/StandardTestImage.h"
#include "testing/MemoryFiles.h"

namespace {

using brastel::fuzz::Check;
using brastel::fuzz::kPath;

const std::vector<std::uint8_t>& Pristine() {
  static const std::vector<std::uint8_t> image = brastel::MakeStandardTestImage("BPEE", 0);
  return image;
}

const std::string& Header() {
  static const std::string header = [] {
    brastel::MemoryFiles files;
    files.Put(kPath, Pristine());
    brastel::ImageDocument document(files);
    document.Open(kPath);
    const std::string csv = brastel::ExportCsv(document.Image());
    return csv.substr(0, csv.find("\r\n") + 2);
  }();
  return header;
}

// The image of one run: the pristine bytes, lent to the files and taken back after, with only
// the bytes the run wrote copied back from the pristine image: 16 MiB copied per run would be
// most of the run.
class LentImage {
 public:
  explicit LentImage(brastel::MemoryFiles& files) : files_(files) {
    static std::vector<std::uint8_t> storage = Pristine();
    storage_ = &storage;
    files_.Put(kPath, std::move(storage));
  }
  LentImage(const LentImage&) = delete;
  LentImage& operator=(const LentImage&) = delete;
  ~LentImage() {
    const brastel::MemoryFiles::WriteLog writes = *files_.Writes(kPath);
    *storage_ = files_.Take(kPath);
    for (const auto& [begin, end] : writes) {
      std::copy(Pristine().begin() + static_cast<std::ptrdiff_t>(begin),
                Pristine().begin() + static_cast<std::ptrdiff_t>(end),
                storage_->begin() + static_cast<std::ptrdiff_t>(begin));
    }
  }

 private:
  brastel::MemoryFiles& files_;
  std::vector<std::uint8_t>* storage_ = nullptr;
};

bool Written(const brastel::MemoryFiles& files) {
  const brastel::MemoryFiles::WriteLog* writes = files.Writes(kPath);
  return writes != nullptr && !writes->empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!text.empty() && static_cast<unsigned char>(text[0]) < 0x20) text = Header() + text.substr(1);

  const brastel::TableReading reading = brastel::ReadTableText(text);
  if (reading.refusal) {
    Check(reading.rows.moves.empty() && reading.rows.effects.empty(), "a refusal keeps rows");
    return 0;
  }

  static brastel::MemoryFiles files;
  const LentImage image(files);
  brastel::ImageDocument document(files);
  Check(document.Open(kPath).game != nullptr, "the standard image opens");

  const brastel::ImportOutcome dry =
      document.ImportTable(reading.rows, brastel::ImportMode::DryRun);
  Check(!Written(files), "a dry run writes");
  const brastel::ImportOutcome real = document.ImportTable(reading.rows);
  Check(dry.refusal.has_value() == real.refusal.has_value(), "dry run and import disagree");
  if (real.refusal) {
    Check(!Written(files), "a refused table was written");
    return 0;
  }
  Check(real.write == brastel::WriteOutcome::Written, "the write failed");
  Check(real.MovesChanged() == dry.MovesChanged(), "moves counted", real.MovesChanged(),
        dry.MovesChanged());
  Check(real.bytesWritten == dry.bytesWritten, "bytes counted", real.bytesWritten,
        dry.bytesWritten);
  Check(Written(files) == (real.bytesWritten > 0), "bytes written without a write");
  Check(document.Moves() == real.plan.moves, "the file holds the plan");

  // What the table says now holds: the same table again changes nothing.
  const brastel::ImportOutcome again = document.ImportTable(reading.rows);
  Check(!again.refusal, "the same table refused the second time");
  Check(again.MovesChanged() == 0 && again.EffectsChanged() == 0, "the same table changes more",
        again.MovesChanged(), again.EffectsChanged());
  return 0;
}
