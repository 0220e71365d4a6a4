/*
 * Wraps another set of files so that writable ones fail as planned: at opening, at a chosen
 * written byte, or at closing. Open decides whether the plan applies and gives each such source
 * its own copy and its own byte count; reads pass through untouched.
 */
#include "image/FaultInjectingFiles.h"

#include <algorithm>

namespace brastel {

namespace {

class FaultySource final : public ByteSource {
 public:
  FaultySource(std::unique_ptr<ByteSource> inner, const WriteFaultPlan& plan)
      : inner_(std::move(inner)), plan_(plan) {}

  std::int64_t Size() const override { return inner_->Size(); }
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
    return inner_->ReadAt(offset, out, count);
  }
  FileIdentity Identity() const override { return inner_->Identity(); }

  bool WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count) override {
    std::size_t landing = count;
    // The failing byte counts from 1 across all writes to this source; 0 plans none. With
    // failAtByte 5, a first write of 10 lands 4 bytes and returns false.
    if (plan_.failAtByte > 0) {
      const std::int64_t before = plan_.failAtByte - 1 - written_;
      landing = static_cast<std::size_t>(
          std::clamp<std::int64_t>(before, 0, static_cast<std::int64_t>(count)));
    }
    // Counts the bytes asked for, not those landed, so later non-empty writes land nothing and
    // fail too.
    written_ += static_cast<std::int64_t>(count);
    const bool landed = landing == 0 || inner_->WriteAt(offset, data, landing);
    return landed && landing == count;
  }

  bool Close() override {
    // The inner file is closed even when a failure is planned.
    const bool closed = inner_->Close();
    return closed && !plan_.failClose;
  }

 private:
  std::unique_ptr<ByteSource> inner_;
  WriteFaultPlan plan_;
  std::int64_t written_ = 0;
};

}  // namespace

std::unique_ptr<ByteSource> FaultInjectingFiles::Open(const std::string& path, FileAccess access) {
  const bool faulty = access == FileAccess::ReadWrite && (!appliesTo || appliesTo(path));
  if (faulty && plan.failOpen) return nullptr;
  auto source = inner_.Open(path, access);
  if (!faulty || !source) return source;
  return std::make_unique<FaultySource>(std::move(source), plan);
}

}  // namespace brastel
