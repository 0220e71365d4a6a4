#include "document/ImageDocument.h"

#include <algorithm>
#include <vector>

#include "image/FreeSpace.h"
#include "image/ImageLayout.h"
#include "image/ImageWriting.h"
#include "image/OwnedBytes.h"
#include "image/RomAccess.h"
#include "text/TextUtilities.h"
#include "text/TokenString.h"

namespace brastel {

namespace {

std::string ChangeCase(const std::string& name, NameCase mode) {
  switch (mode) {
    case NameCase::Upper:
      return UpperCaseText(name);
    case NameCase::Title:
      return TitleCaseText(name);
    case NameCase::Lower:
      return LowerCaseText(name);
  }
  return name;
}

ImageHeader HeaderThrough(RomOutStream& out) {
  ImageHeader header;
  std::uint8_t code[kCodeLength] = {};
  const std::size_t got = out.ReadAt(kCodeOffset, code, kCodeLength);
  for (std::size_t k = 0; k < got; ++k) header.code.push_back(static_cast<char>(code[k]));
  if (out.ReadAt(kVersionOffset, &header.version, 1) != 1) header.version = 0xFF;
  return header;
}

// Where a dry run writes: a file of the image's size that takes every byte and keeps none.
class DiscardingSource final : public ByteSource {
 public:
  explicit DiscardingSource(std::int64_t size) : size_(size) {}
  std::int64_t Size() const override { return size_; }
  std::size_t ReadAt(std::uint64_t, std::uint8_t*, std::size_t) override { return 0; }
  bool WriteAt(std::uint64_t, const std::uint8_t*, std::size_t) override { return true; }
  bool Close() override { return true; }
  FileIdentity Identity() const override { return {}; }

 private:
  std::int64_t size_;
};

}  // namespace

OpenOutcome ImageDocument::Open(const std::string& path) {
  Close();
  const OpenOutcome outcome = OpenImage(image_, path, files_);
  if (outcome.game == nullptr) {
    // Tables read at offsets that do not describe this file would be garbage: nothing is
    // kept open.
    image_.RomIn.Close();
    return outcome;
  }
  path_ = path;
  game_ = outcome.game;
  header_ = outcome.header;
  identity_ = image_.RomIn.Identity();
  return outcome;
}

void ImageDocument::Close() {
  image_.RomIn.Close();
  path_.clear();
  game_ = nullptr;
  header_ = {};
  identity_ = {};
}

void ImageDocument::Reload() {
  if (!IsOpen()) return;
  LoadTables(image_);
}

int ImageDocument::DescriptionRoomAt(std::uint32_t offset) {
  if (!IsOpen()) return -1;
  return DescriptionRoom(image_.RomIn, offset);
}

int ImageDocument::MoveUsingOffset(std::uint32_t offset, int except) const {
  if (!IsOpen()) return -1;
  return MoveWhoseDescriptionHolds(image_.Moves, offset, except);
}

std::optional<std::uint32_t> ImageDocument::FindFreeSpace(int i,
                                                          std::optional<std::uint32_t> after) {
  if (!IsOpen() || i < 0 || i >= kMoveCount) return std::nullopt;
  const std::string& text = image_.Moves[static_cast<std::size_t>(i)].description;
  const auto gameBytes =
      static_cast<std::uint32_t>(text.size()) - static_cast<std::uint32_t>(BracketOverhead(text));
  FreeSpaceQuery query;
  query.lowest = EndOfGameTables(image_);
  query.length = gameBytes + 1;
  query.after = after;
  return brastel::FindFreeSpace(image_.RomIn, *game_, query);
}

bool ImageDocument::IsFileUnchanged(const FileIdentity& now) const {
  return now.SameFile(identity_) && now.size == identity_.size &&
         now.modified == identity_.modified;
}

WriteOutcome ImageDocument::BeginWrite() {
  if (!IsOpen()) return WriteOutcome::NotWritable;
  const std::optional<FileIdentity> now = files_.Identify(path_);
  if (!now) return WriteOutcome::NotWritable;
  if (!IsFileUnchanged(*now)) return WriteOutcome::FileChanged;
  if (!image_.RomOut.Open(path_, files_)) return WriteOutcome::NotWritable;
  // The path may have been pointed elsewhere between the look and the opening.
  const ImageHeader header = HeaderThrough(image_.RomOut);
  if (!IsFileUnchanged(image_.RomOut.Identity()) || header.code != header_.code ||
      header.version != header_.version) {
    image_.RomOut.Close();
    return WriteOutcome::FileChanged;
  }
  return WriteOutcome::Written;
}

WriteOutcome ImageDocument::EndWrite() {
  const bool landed = image_.RomOut.Close();
  if (const std::optional<FileIdentity> now = files_.Identify(path_);
      now && now->SameFile(identity_)) {
    identity_ = *now;
  }
  Reload();
  return landed ? WriteOutcome::Written : WriteOutcome::Incomplete;
}

WriteOutcome ImageDocument::SaveMove(int i, const MoveClass& edited, const ContestClass* effect) {
  return SaveMove(i, [&](std::optional<ContestClass>& edit) {
    if (effect != nullptr) edit = *effect;
    return edited;
  });
}

WriteOutcome ImageDocument::SaveMove(int i, const MoveEdit& edit) {
  if (i < 0 || i >= kMoveCount) return WriteOutcome::NotWritable;
  const WriteOutcome begun = BeginWrite();
  if (begun != WriteOutcome::Written) return begun;
  std::optional<ContestClass> effect;
  MoveClass edited;
  try {
    edited = edit(effect);
  } catch (...) {
    // Nothing was put: closing writes nothing.
    image_.RomOut.Close();
    throw;
  }
  MoveClass& move = image_.Moves[static_cast<std::size_t>(i)];
  const MoveTexts texts{edited.name != move.name, edited.description != move.description};
  // Memory takes the edit only for the write: the reading afterwards replaces it with what
  // the file holds.
  move = edited;
  if (effect && HasContestTables() && edited.contestEffect < kContestEffectCount) {
    image_.ContestEffects[edited.contestEffect] = *effect;
  }
  WriteMove(image_, i, texts);
  return EndWrite();
}

WriteOutcome ImageDocument::Repoint(int i, std::uint32_t offset) {
  if (i < 0 || i >= kMoveCount) return WriteOutcome::NotWritable;
  const WriteOutcome begun = BeginWrite();
  if (begun != WriteOutcome::Written) return begun;
  image_.Moves[static_cast<std::size_t>(i)].descOffset = static_cast<std::int32_t>(offset);
  WriteDescPointer(image_, i);
  return EndWrite();
}

WriteOutcome ImageDocument::RenameAll(NameCase mode) {
  const WriteOutcome begun = BeginWrite();
  if (begun != WriteOutcome::Written) return begun;
  for (int i = 0; i < kMoveCount; ++i) {
    std::string& name = image_.Moves[static_cast<std::size_t>(i)].name;
    name = ChangeCase(name, mode);
    WriteMoveName(image_, i);
  }
  return EndWrite();
}

DescriptionThere ImageDocument::DescriptionAt(std::uint32_t offset) {
  DescriptionThere span;
  if (!IsOpen()) return span;
  // The bytes the room was measured in are the ones the text is read from.
  RoomScanCache cache;
  span.room = DescriptionRoom(image_.RomIn, offset, &cache);
  span.text = ReadGameString(image_.RomIn, offset, span.room, cache);
  return span;
}

void ImageDocument::WritePlan(const ImportPlan& plan) {
  // Memory takes the plan only for the write: the reading afterwards replaces it with what
  // the file holds.
  image_.Moves = plan.moves;
  if (HasContestTables()) image_.ContestEffects = plan.effects;
  for (const MoveChange& change : plan.moveChanges) {
    if (change.repoint) WriteDescPointer(image_, change.index);
  }
  // Part by part across the moves, and descriptions in file order, so that records that lie
  // side by side (name slots, packed descriptions) go out together.
  for (const MoveChange& change : plan.moveChanges) {
    if (change.name) WriteMoveName(image_, change.index);
  }
  for (const MoveChange& change : plan.moveChanges) {
    if (change.battle) WriteBattleBytes(image_, change.index);
  }
  std::vector<int> descriptions;
  for (const MoveChange& change : plan.moveChanges) {
    if (change.description) descriptions.push_back(change.index);
  }
  std::sort(descriptions.begin(), descriptions.end(), [this](int a, int b) {
    return image_.Moves[static_cast<std::size_t>(a)].descOffset <
           image_.Moves[static_cast<std::size_t>(b)].descOffset;
  });
  for (const int i : descriptions) WriteMoveDesc(image_, i);
  for (const MoveChange& change : plan.moveChanges) {
    if (change.contest) WriteContestBytes(image_, change.index);
  }
  for (const int e : plan.effectChanges) WriteContestEffect(image_, e);
}

ImportOutcome ImageDocument::ImportTable(const TableRows& rows, ImportMode mode) {
  ImportOutcome outcome;
  if (!IsOpen()) {
    outcome.write = WriteOutcome::NotWritable;
    return outcome;
  }
  ImportPlanning planning = PlanImport(*this, rows);
  if (planning.refusal) {
    outcome.refusal = std::move(planning.refusal);
    return outcome;
  }
  outcome.plan = std::move(planning.plan);
  if (outcome.plan.moveChanges.empty() && outcome.plan.effectChanges.empty()) return outcome;

  if (mode == ImportMode::DryRun) {
    // The same writes as a real import, into a sink: the count is the one the import would
    // report. Memory takes the plan only for the while.
    const MoveTable moves = image_.Moves;
    const ContestEffectTable effects = image_.ContestEffects;
    image_.RomOut.Open(std::make_unique<DiscardingSource>(image_.RomIn.FileSize()));
    WritePlan(outcome.plan);
    image_.RomOut.Close();
    outcome.bytesWritten = image_.RomOut.BytesWritten();
    image_.Moves = moves;
    image_.ContestEffects = effects;
    return outcome;
  }

  const WriteOutcome begun = BeginWrite();
  if (begun != WriteOutcome::Written) {
    outcome.write = begun;
    return outcome;
  }
  WritePlan(outcome.plan);
  outcome.write = EndWrite();
  outcome.bytesWritten = image_.RomOut.BytesWritten();
  return outcome;
}

}  // namespace brastel
