/*
 * Captures what the image writers send through RomOut as a list of writes in memory. The
 * constructor opens RomOut on a sink that appends to plan_, Record labels the writes with a part
 * and index, and Finish closes RomOut and moves the plan out. The destructor closes RomOut if
 * Finish did not run.
 */
#include "document/PlanRecorder.h"

#include <memory>

namespace brastel {

class PlanRecorder::Sink final : public ByteSource {
 public:
  Sink(std::int64_t size, WritePlan& plan) : size_(size), plan_(plan) {}

  std::int64_t Size() const override { return size_; }
  std::size_t ReadAt(std::uint64_t, std::uint8_t*, std::size_t) override { return 0; }
  bool WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t count) override {
    PlannedWrite write;
    write.offset = static_cast<std::uint32_t>(offset);
    write.after.assign(data, data + count);
    write.part = part;
    write.index = index;
    plan_.push_back(std::move(write));
    return true;
  }
  bool Close() override { return true; }
  FileIdentity Identity() const override { return {}; }

  WritePart part = WritePart::Name;
  int index = 0;

 private:
  std::int64_t size_;
  WritePlan& plan_;
};

PlanRecorder::PlanRecorder(GameImage& image, std::int64_t fileSize) : image_(image) {
  auto sink = std::make_unique<Sink>(fileSize, plan_);
  // Taken before ownership passes to RomOut, so that Record can still set the labels.
  sink_ = sink.get();
  image_.RomOut.Open(std::move(sink));
}

PlanRecorder::~PlanRecorder() {
  if (!finished_) image_.RomOut.Close();
}

void PlanRecorder::Record(WritePart part, int index, const std::function<void()>& write) {
  // Whatever RomOut still holds belongs to the part before.
  image_.RomOut.Flush();
  sink_->part = part;
  sink_->index = index;
  write();
  // Pushes out buffered bytes while the sink still carries this part and index.
  image_.RomOut.Flush();
}

bool PlanRecorder::Finish(WritePlan& plan) {
  const bool inside = image_.RomOut.Close();
  finished_ = true;
  plan = std::move(plan_);
  return inside;
}

}  // namespace brastel
