#pragma once
// A seam for tests: files whose writes fail as a full disk, a vanished file or a file that
// cannot be opened for writing would, laid over real ones.

#include <functional>

#include "image/ForwardingFiles.h"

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
  // Syncing reports that written bytes may not be on the disk.
  bool failSync = false;
};

// What a program stopped at an instant (killed, or the machine losing power after the disk
// took every byte it was handed) leaves behind: thrown by the step that it stops at.
struct SimulatedCrash {};

struct CrashPlan {
  // The step (counted from 1 over every write, sync, creation and removal of a file through
  // these files, whatever the path) that never happens: SimulatedCrash is thrown instead.
  // 0: no crash.
  std::int64_t atStep = 0;
  // The crashing step, when it is a write, puts the first half of its bytes before the stop,
  // as a write cut off part-way would.
  bool tearWrite = false;
  // Called at the crashing step instead of throwing: a test that kills its own process
  // there. SimulatedCrash is thrown should it return.
  std::function<void()> stop;
};

class FaultInjectingFiles final : public ForwardingFiles {
 public:
  explicit FaultInjectingFiles(ImageFiles& inner) : ForwardingFiles(inner) {}

  // The plan for every later opening for writing of a path that appliesTo accepts (every
  // path when it is empty).
  WriteFaultPlan plan;
  std::function<bool(const std::string& path)> appliesTo;
  CrashPlan crash;
  // The steps taken so far, as CrashPlan counts them.
  std::int64_t steps = 0;

  std::unique_ptr<ByteSource> Open(const std::string& path, FileAccess access) override;
  std::optional<std::string> WriteBeside(const std::string& path, const std::uint8_t* data,
                                         std::size_t size) override {
    if (plan.failOpen && (!appliesTo || appliesTo(path))) return std::nullopt;
    return inner_.WriteBeside(path, data, size);
  }
  bool CreateSynced(const std::string& path, const std::uint8_t* data, std::size_t size) override {
    Step();
    return inner_.CreateSynced(path, data, size);
  }
  bool Remove(const std::string& path) override {
    Step();
    return inner_.Remove(path);
  }

  // Counts a step; throws SimulatedCrash when it is the one the crash plan stops at. True
  // when it is, for a caller that tears its write before throwing itself.
  bool Step(bool tearing = false);
};

}  // namespace brastel
