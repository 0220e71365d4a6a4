#pragma once
// Runs the image writers into a plan instead of the file: RomOut is opened on a sink of the
// file's size that keeps each write with the part it belongs to. The writers stay the one
// place that knows how a record is laid out; the document decides whether and where their
// bytes may go before anything reaches the disk.

#include <functional>

#include "document/WritePlan.h"
#include "image/GameImage.h"

namespace brastel {

class PlanRecorder {
 public:
  // Opens image.RomOut on the sink, as on a file of fileSize bytes: the size the tables were
  // read from, so that a file cut short since is told by the comparison, not taken as the
  // image's own end.
  PlanRecorder(GameImage& image, std::int64_t fileSize);
  PlanRecorder(const PlanRecorder&) = delete;
  PlanRecorder& operator=(const PlanRecorder&) = delete;
  ~PlanRecorder();

  // Runs write, whose puts through image.RomOut become ranges of that part.
  void Record(WritePart part, int index, const std::function<void()>& write);
  // Closes RomOut and hands over the ranges (their `before` still empty). False when a writer
  // put a byte at or past the end of the file: such a plan must not be written at all.
  bool Finish(WritePlan& plan);

  class Sink;

 private:
  GameImage& image_;
  WritePlan plan_;
  Sink* sink_ = nullptr;
  bool finished_ = false;
};

}  // namespace brastel
