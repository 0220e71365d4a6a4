#pragma once
// What one write of the document puts into the file, worked out completely before the file is
// opened for writing: every byte range, the bytes the file must hold there now, and the bytes
// that replace them. The same plan, turned around, is its undo.

#include <cstdint>
#include <optional>
#include <vector>

#include "image/ImageWriting.h"

namespace brastel {

// Which record a range belongs to, so that a write that fails half-way can say what the file
// now holds.
enum class WritePart {
  Name,           // a move's name slot
  BattleData,     // bytes 0..8 of a move's battle record
  Description,    // a move's description text and terminator
  Pointer,        // a move's description pointer
  ContestData,    // bytes 0 and 1 of a move's contest record
  ContestEffect,  // appeal and jam of a contest effect
};

struct PlannedWrite {
  std::uint32_t offset = 0;
  // What the file held when the document read it: the write goes ahead only over these bytes.
  std::vector<std::uint8_t> before;
  // What the write puts there; as long as before.
  std::vector<std::uint8_t> after;
  WritePart part = WritePart::Name;
  // The move, or for ContestEffect the contest effect.
  int index = 0;

  std::uint32_t End() const { return offset + static_cast<std::uint32_t>(after.size()); }
};

using WritePlan = std::vector<PlannedWrite>;

// Adds the bytes a record encodes to as a range of that record; nothing when it encodes none.
// Their `before` stays empty until the document fills it with the bytes as read.
void Add(WritePlan& plan, WritePart part, int index, std::optional<PlacedBytes> placed);

// True when every byte of the plan lies before fileSize: a plan that reaches past the end of
// the file must not be written at all.
bool InsideFile(const WritePlan& plan, std::int64_t fileSize);

// How many bytes of the plan differ from what the file holds.
std::int64_t ChangedByteCount(const WritePlan& plan);

// The plan that puts back what plan replaces.
WritePlan Reversed(const WritePlan& plan);

}  // namespace brastel
