#pragma once
// A seam for tests: files whose writes fail as a full disk, a vanished file or a file that
// cannot be opened for writing would, laid over real ones.

#include <functional>

#include "testing/ForwardingFiles.h"

namespace brastel {

struct WriteFaultPlan {
  // Opening for writing fails, and so does making a new file beside it.
  bool failOpen = false;
  // The byte (counted from 1 since the file was opened for writing) from which no byte
  // reaches the file.
  std::int64_t failAtByte = 0;
  // How many bytes from failAtByte fail; 0 for every byte after it. A bounded failure is a
  // disk that refuses one write and takes the next, so that putting bytes back can work.
  std::int64_t failingBytes = 0;
  // Closing reports that written bytes were lost.
  bool failClose = false;
};

class FaultInjectingFiles final : public ForwardingFiles {
 public:
  explicit FaultInjectingFiles(ImageFiles& inner) : ForwardingFiles(inner) {}

  // The plan for every later opening for writing of a path that appliesTo accepts (every
  // path when it is empty).
  WriteFaultPlan plan;
  std::function<bool(const std::string& path)> appliesTo;

  std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) override;
  std::optional<std::string> WriteBeside(const std::string& path, const std::uint8_t* data,
                                         std::size_t size) override {
    if (plan.failOpen && (!appliesTo || appliesTo(path))) return std::nullopt;
    return inner_.WriteBeside(path, data, size);
  }
};

}  // namespace brastel
