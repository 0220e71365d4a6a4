/*
 * Wraps opened files so that writes, syncs and closes can fail, or the run can stop, at a planned
 * point. The sources share one step counter in FaultInjectingFiles, while each counts its written
 * bytes itself. They refer back to that object, so it must outlive them.
 */
#include "testing/FaultInjectingFiles.h"

#include <algorithm>

namespace brastel {

namespace {

class FaultySource final : public ByteSource {
 public:
  FaultySource(std::unique_ptr<ByteSource> inner, const WriteFaultPlan& plan,
               FaultInjectingFiles& files)
      : inner_(std::move(inner)), plan_(plan), files_(files) {}

  std::int64_t Size() const override { return inner_->Size(); }
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
    return inner_->ReadAt(offset, out, count);
  }
  FileIdentity Identity() const override { return inner_->Identity(); }

  bool WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count) override {
    if (files_.Step(true)) {
      // The torn write leaves the first half, rounded down: 2 bytes of 5.
      inner_->WriteAt(offset, data, count / 2);
      if (files_.crash.stop) files_.crash.stop();
      throw SimulatedCrash{};
    }
    // Bytes are numbered from 1 in the order they are handed over; those inside the failing
    // window never land, those before it do, and those after it land when the window is
    // bounded.
    const auto n = static_cast<std::int64_t>(count);
    std::int64_t failFrom = n;
    std::int64_t failTo = n;
    if (plan_.failAtByte > 0) {
      // With failAtByte 5, failingBytes 3, 2 bytes already written and n 10, failFrom is 2 and
      // failTo 5: bytes 0 to 1 and 5 to 9 of this call land. Once a bounded window is past, both
      // are 0 and the second write below carries everything.
      failFrom = std::clamp<std::int64_t>(plan_.failAtByte - 1 - written_, 0, n);
      failTo = plan_.failingBytes > 0
                   ? std::clamp<std::int64_t>(plan_.failAtByte - 1 + plan_.failingBytes - written_,
                                              failFrom, n)
                   : n;
    }
    written_ += n;
    bool landed =
        failFrom == 0 || inner_->WriteAt(offset, data, static_cast<std::size_t>(failFrom));
    if (failTo < n) {
      // The tail write stands left of `landed` so that it runs even when the head failed.
      landed = inner_->WriteAt(offset + static_cast<std::uint64_t>(failTo), data + failTo,
                               static_cast<std::size_t>(n - failTo)) &&
               landed;
    }
    return landed && failFrom == failTo;
  }

  bool Sync() override {
    files_.Step();
    // The inner sync runs first, so a planned failure changes only the result.
    return inner_->Sync() && !plan_.failSync;
  }

  bool Close() override {
    const bool closed = inner_->Close();
    return closed && !plan_.failClose;
  }

 private:
  std::unique_ptr<ByteSource> inner_;
  WriteFaultPlan plan_;
  FaultInjectingFiles& files_;
  std::int64_t written_ = 0;
};

}  // namespace

// Counts from 1, and atStep 0 means no crash. True asks the caller to tear its write and then
// crash; any other crash throws from here.
bool FaultInjectingFiles::Step(bool tearing) {
  ++steps;
  if (crash.atStep == 0 || steps != crash.atStep) return false;
  if (tearing && crash.tearWrite) return true;
  if (crash.stop) crash.stop();
  throw SimulatedCrash{};
}

std::unique_ptr<ByteSource> FaultInjectingFiles::Open(const std::string& path, FileAccess access) {
  const bool faulty = access == FileAccess::ReadWrite && (!appliesTo || appliesTo(path));
  // Refused before the inner Open, so the file is not touched.
  if (faulty && plan.failOpen) return nullptr;
  auto source = inner_.Open(path, access);
  if (!source) return source;
  // Every source counts its steps toward a crash; only those the plan applies to fail.
  return std::make_unique<FaultySource>(std::move(source), faulty ? plan : WriteFaultPlan{}, *this);
}

}  // namespace brastel
