/*
 * Builds hostile game images for the window tests, drives the editor on them and tells which file
 * bytes a write may touch. MakeRandomImage overwrites a standard image with values from the
 * caller's generator, so adding or moving a draw changes what a given seed yields. Session queues
 * a path and clicks through the open command, and Capture then reads the form into a ShownMove
 * that can be compared, or printed with Describe. For checks on bytes, Differences lists the
 * changed offsets, and Inside tests them against the half-open ranges that SaveRanges,
 * PointerRanges and NameRanges compute.
 */
#include "WindowTestSupport.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "image/FilePath.h"
#include "image/ImageLayout.h"
#include "image/RomAccess.h"
#include "testing/StandardTestImage.h"
#include "text/TokenString.h"

namespace brastel::testing {

namespace {

// MakeRandomImage fills this field with text and RandomPointer aims most pointers at it, so both
// must use the same start and size. The two bytes just after the field are written too.
constexpr std::uint32_t kTextField = kStandardDescriptionsStart;
constexpr std::uint32_t kTextFieldSize = 0x8000;

std::uint8_t RandomByte(std::mt19937& random) {
  return static_cast<std::uint8_t>(random() & 0xFF);
}

// Mostly letters, digits and spaces, with any other byte and runs of 0xFF now and then: what
// hacked tables look like, terminators included.
void FillText(Bytes& image, std::uint32_t at, std::uint32_t count, std::mt19937& random) {
  for (std::uint32_t k = 0; k < count && at + k < image.size(); ++k) {
    const unsigned kind = random() % 16;
    std::uint8_t b;
    if (kind < 8) {
      b = static_cast<std::uint8_t>(0xBB + random() % 52);  // A..z
    } else if (kind < 10) {
      b = static_cast<std::uint8_t>(0xA1 + random() % 10);  // digits
    } else if (kind < 11) {
      b = 0x00;
    } else if (kind < 13) {
      b = RandomByte(random);
    } else {
      b = 0xFF;
      // A run of terminators: rooms of every size.
      for (unsigned run = random() % 6; run > 0 && at + k + 1 < image.size() && k + 1 < count;
           --run) {
        // The run leaves the last byte to the write after the loop. With count 13 and k at 11, one
        // pass fills byte 11 and moves k to 12; k + 1 < count then fails, and the final write
        // fills byte 12 without leaving the slot.
        image[at + k++] = 0xFF;
      }
    }
    image[at + k] = b;
  }
}

// Stores the offset low byte first, then the high byte: offset 0x123456 with high 0x08 becomes 56
// 34 12 08. A slot that doesn't fit whole in the image is left alone, which matters for shortened
// files.
void PutPointer(Bytes& image, std::uint32_t at, std::uint32_t offset, std::uint8_t high) {
  if (at + 3 >= image.size()) return;
  image[at] = static_cast<std::uint8_t>(offset);
  image[at + 1] = static_cast<std::uint8_t>(offset >> 8);
  image[at + 2] = static_cast<std::uint8_t>(offset >> 16);
  image[at + 3] = high;
}

// Draws one of 100 kinds: 80 give an offset in the text field, 12 give offsets at the top of the
// pointer range or past the file's end, and 8 land in a table. The result may lie at or beyond
// size, so the caller has to bring it back into the file.
std::uint32_t RandomPointer(std::mt19937& random, std::size_t size, const TableOffsets& at) {
  const unsigned kind = random() % 100;
  if (kind < 80) return kTextField + random() % kTextFieldSize;
  if (kind < 84) return kMaxOffset;
  if (kind < 88) {
    // Past the end of a shortened file, or the last few offsets a pointer can reach.
    return size <= kMaxOffset
               ? static_cast<std::uint32_t>(size + random() % (kMaxOffset - size + 1))
               : kMaxOffset - random() % 16;
  }
  if (kind < 92) return kMaxOffset - random() % 16;
  // Into a table: a save then writes the description over names, records or pointers.
  const std::pair<std::uint32_t, std::uint32_t> tables[] = {
      {at.NamesOffset, kNameSlotSize * kMoveCount},
      {at.DataOffset, kBattleRecordSize * kMoveCount},
      {at.DescPointersOffset, kPointerSize * kMoveCount},
      {at.ContestDataOffset, kContestRecordSize * kMoveCount},
      {at.ContestEffectsOffset, kContestEffectRecordSize * kContestEffectCount},
  };
  // The contest tables stand last in the list, so that a game without them picks among the first
  // three only.
  const auto& [base, length] = tables[random() % (at.HasContestTables() ? 5 : 3)];
  return base + random() % length;
}

}  // namespace

// Returns the offset just past the furthest table, and never less than 0x100.
std::int64_t TablesEnd(const Bytes& image, const TableOffsets& offsets) {
  std::int64_t end = 0x100;
  const auto extend = [&](std::int64_t base, std::int64_t length) {
    // A base of 0 marks a table the game doesn't have, so its length mustn't count.
    if (base != 0) end = std::max(end, base + length);
  };
  extend(offsets.NamesOffset, kNameSlotSize * kMoveCount);
  extend(offsets.DataOffset, kBattleRecordSize * kMoveCount);
  extend(offsets.DescPointersOffset, kPointerSize * kMoveCount);
  extend(offsets.ContestDataOffset, kContestRecordSize * kMoveCount);
  extend(offsets.ContestEffectsOffset, kContestEffectRecordSize * kContestEffectCount);
  if (offsets.ContestDescsOffset != 0) {
    // These texts vary in length, so their end is found by walking them: a text of three bytes
    // moves p by four with its 0xFF, an empty one by one. If the image ends early, p still gains
    // one for each text left, and the result can exceed the image size.
    std::int64_t p = offsets.ContestDescsOffset;
    for (int e = 0; e < kContestEffectCount; ++e) {
      while (p < static_cast<std::int64_t>(image.size()) &&
             image[static_cast<std::size_t>(p)] != 0xFF)
        ++p;
      ++p;
    }
    end = std::max(end, p);
  }
  return end;
}

// Fills the tables at full image size, then resizes, then writes the name terminators and
// pointers. size must reach past the name table, because the writes to it after the resize aren't
// checked.
Bytes MakeRandomImage(const SupportedGame& game, std::mt19937& random, std::size_t size) {
  const std::uint8_t version =
      static_cast<std::uint8_t>(game.version == kAnyVersion ? 0 : game.version);
  Bytes image = MakeStandardTestImage(game.code, version);
  const TableOffsets& at = game.offsets;

  for (int i = 0; i < kMoveCount; ++i) {
    // Filling slot by slot keeps a run of 0xFF from spilling into the next name.
    FillText(image, at.NamesOffset + kNameSlotSize * i, kNameSlotSize, random);
    for (int k = 0; k < kBattleRecordSize; ++k) {
      image[at.DataOffset + kBattleRecordSize * i + k] = RandomByte(random);
    }
    // Valid targets and types most of the time, so that most rows show a full move.
    if (random() % 4 != 0) {
      // Byte 6 becomes zero or a single bit from 1 to 64, and byte 2 a value from 0 to 17. The
      // other quarter of the moves keep arbitrary bytes here.
      image[at.DataOffset + kBattleRecordSize * i + 6] =
          static_cast<std::uint8_t>(random() % 2 ? 0 : 1u << (random() % 7));
      image[at.DataOffset + kBattleRecordSize * i + 2] = static_cast<std::uint8_t>(random() % 18);
    }
  }
  if (at.HasContestTables()) {
    for (int i = 0; i < kMoveCount; ++i) {
      for (int k = 0; k < kContestRecordSize; ++k) {
        image[at.ContestDataOffset + kContestRecordSize * i + k] = RandomByte(random);
      }
      if (random() % 4 != 0) {
        // Three moves in four get an effect index within the table; the rest keep a random byte
        // that may point to no effect.
        image[at.ContestDataOffset + kContestRecordSize * i] =
            static_cast<std::uint8_t>(random() % kContestEffectCount);
      }
    }
    // The texts lie back to back with no index, as TablesEnd expects, so each needs its 0xFF even
    // when its length is 0.
    std::uint32_t p = at.ContestDescsOffset;
    for (int e = 0; e < kContestEffectCount; ++e) {
      const std::uint32_t length = random() % 24;
      for (std::uint32_t k = 0; k < length; ++k) {
        image[p++] = static_cast<std::uint8_t>(0xBB + random() % 52);
      }
      image[p++] = 0xFF;
    }
    for (int e = 0; e < kContestEffectCount; ++e) {
      for (int k = 0; k < kContestEffectRecordSize; ++k) {
        image[at.ContestEffectsOffset + kContestEffectRecordSize * e + k] = RandomByte(random);
      }
    }
  }
  FillText(image, kTextField, kTextFieldSize, random);
  // Zeros read as spaces: the field ends in a terminator so that no description runs on for
  // megabytes of them.
  image[kTextField + kTextFieldSize] = 0xFF;
  image[kTextField + kTextFieldSize + 1] = 0x00;
  // The last offsets a pointer can reach hold text too, and 0xFF runs.
  FillText(image, kMaxOffset - 64, 64, random);

  // A terminator after each table, where no other table lies: a pointer into a table then
  // reads a description of at most a table's length, not megabytes of the zeros after it.
  const std::pair<std::uint32_t, std::uint32_t> tables[] = {
      {at.NamesOffset, kNameSlotSize * kMoveCount},
      {at.DataOffset, kBattleRecordSize * kMoveCount},
      {at.DescPointersOffset, kPointerSize * kMoveCount},
      {at.ContestDataOffset, kContestRecordSize * kMoveCount},
      {at.ContestEffectsOffset, kContestEffectRecordSize * kContestEffectCount},
  };
  for (const auto& [base, length] : tables) {
    if (base == 0) continue;
    const std::uint32_t end = base + length;
    // Tests whether the two bytes at end and end + 1 touch another table. With end at 100, a table
    // starting at 101 blocks the write and one starting at 102 doesn't. A table never blocks
    // itself, since end is not below its own end.
    const bool free = std::none_of(std::begin(tables), std::end(tables), [&](const auto& other) {
      return other.first != 0 && end + 1 >= other.first && end < other.first + other.second;
    });
    if (free) {
      image[end] = 0xFF;
      image[end + 1] = 0x00;
    }
  }

  image.resize(size);
  // Hostile values, yet tables the opening's check takes for move tables, so that the image
  // stays writable: every name slot ends in a terminator, and every pointer is an image
  // pointer into the file (one past the end lands on the file's last bytes instead).
  for (int i = 0; i < kMoveCount; ++i) {
    image[at.NamesOffset + kNameSlotSize * i + kNameSlotSize - 1] = 0xFF;
    std::uint32_t pointer = RandomPointer(random, size, at);
    // Lands on one of the last 16 bytes: for a size of 0x800000, somewhere from 0x7FFFF0 to
    // 0x7FFFFF.
    if (pointer >= size) pointer = static_cast<std::uint32_t>(size - 1 - random() % 16);
    PutPointer(image, at.DescPointersOffset + kPointerSize * i, pointer, 0x08);
  }
  return image;
}

void Session::Open(const std::string& path) {
  // The path is queued before the click, so that it is there when the open command asks for a
  // file.
  port.files.push_back(path);
  Main().Open1->UserClick();
}

std::vector<std::string> Session::TakeMessages() {
  std::vector<std::string> texts;
  for (const forms::MessageBoxRequest& request : port.shown) texts.push_back(request.text);
  // Clearing the list makes the next call return only boxes shown after this one.
  port.shown.clear();
  return texts;
}

ShownMove Capture(TMainForm& form) {
  ShownMove shown;
  shown.row = form.MoveListBox->ItemIndex();
  shown.name = form.NameEdit->Text();
  shown.type = form.TypeComboBox->ItemIndex();
  shown.power = form.PowerEdit->Text();
  shown.accuracy = form.AccuracyEdit->Text();
  shown.priority = form.PriorityEdit->Text();
  shown.pp = form.PPEdit->Text();
  shown.effectAccuracy = form.EffectAccuracyEdit->Text();
  shown.effect = form.EffectComboBox->ItemIndex();
  shown.target = form.TargetComboBox->ItemIndex();
  // The order of the boxes fixes the meaning of flags[0] to flags[5], which Describe prints in the
  // same order as 0 or 1.
  const forms::CheckBox* boxes[] = {form.ContactCheckBox,      form.ProtectCheckBox,
                                    form.MagicCoatCheckBox,    form.SnatchCheckBox,
                                    form.BrightPowderCheckBox, form.KingsRockCheckBox};
  for (int k = 0; k < 6; ++k) shown.flags[k] = boxes[k]->Checked();
  shown.descPointer = form.DescPointerEdit->Text();
  shown.description = form.DescMemo->Text();
  shown.charsLeft = form.DescCharNumLeftLabel->Caption();
  shown.contestDesc = form.ContestDescComboBox->ItemIndex();
  shown.contestType = form.ContestTypeComboBox->ItemIndex();
  shown.appeal = form.AppealEdit->Text();
  shown.jam = form.JamEdit->Text();
  shown.contestDescription = form.ContestDescMemo->Text();
  return shown;
}

std::string Describe(const ShownMove& s) {
  // Texts stand in quotes so that empty fields and trailing spaces show up in a failure message.
  std::ostringstream out;
  out << "row " << s.row << " name '" << s.name << "' type " << s.type << " power '" << s.power
      << "' accuracy '" << s.accuracy << "' priority '" << s.priority << "' pp '" << s.pp
      << "' effectAccuracy '" << s.effectAccuracy << "' effect " << s.effect << " target "
      << s.target << " flags";
  for (const bool flag : s.flags) out << ' ' << flag;
  out << " pointer '" << s.descPointer << "' description '" << s.description << "' left '"
      << s.charsLeft << "' contest " << s.contestDesc << '/' << s.contestType << " appeal '"
      << s.appeal << "' jam '" << s.jam << "' contest description '" << s.contestDescription << "'";
  return out.str();
}

ShownMove ShownAfterReopen(const std::string& path, int row) {
  // A new session shares no state with the one that wrote the file, so what it shows comes from
  // the disk. The capture holds its own values and outlives the session.
  Session fresh;
  fresh.Open(path);
  fresh.Main().MoveListBox->UserSelect(row);
  return Capture(fresh.Main());
}

// i must be a valid move index. Ranges may overlap or repeat, which does no harm to Inside.
Ranges SaveRanges(const GameImage& rom, int i, int selectedEffect, std::int64_t fileSize,
                  MoveTexts texts) {
  const TableOffsets& at = rom.Offsets;
  const MoveClass& move = rom.Moves[static_cast<std::size_t>(i)];
  Ranges ranges = {{at.DataOffset + kBattleRecordSize * i,
                    at.DataOffset + kBattleRecordSize * i + kBattleBytesEdited}};
  if (texts.name) {
    ranges.emplace_back(at.NamesOffset + kNameSlotSize * i,
                        at.NamesOffset + kNameSlotSize * (i + 1));
  }
  // room bytes and a closing 0xFF; a description without room gets the 0xFF alone.
  if (texts.description && move.descOffset < fileSize) {
    // With room 20 the range is 21 bytes long; with room 0 or a negative room it is one byte.
    ranges.emplace_back(move.descOffset,
                        std::int64_t{move.descOffset} + std::max(move.room, 0) + 1);
  }
  if (at.HasContestTables()) {
    ranges.emplace_back(at.ContestDataOffset + kContestRecordSize * i,
                        at.ContestDataOffset + kContestRecordSize * i + 2);
    // Covers both the effect passed in and the one in the move's record. An index outside the
    // table, such as -1 for no selection, adds no range.
    for (const int e : {selectedEffect, int{move.contestEffect}}) {
      if (e < 0 || e >= kContestEffectCount) continue;
      const std::int64_t record = at.ContestEffectsOffset + kContestEffectRecordSize * e;
      // Only bytes 1 and 2 of the effect record are allowed to change.
      ranges.emplace_back(record + 1, record + 3);
    }
  }
  return ranges;
}

Ranges PointerRanges(const GameImage& rom, int i) {
  // The range stops after the offset bytes, so a change later in the pointer slot counts as
  // outside.
  const std::int64_t at = rom.Offsets.DescPointersOffset + kPointerSize * i;
  return {{at, at + kPointerOffsetBytes}};
}

Ranges NameRanges(const GameImage& rom) {
  const std::int64_t at = rom.Offsets.NamesOffset;
  // One range spans the names of all moves, where SaveRanges allows a single slot.
  return {{at, at + kNameSlotSize * kMoveCount}};
}

std::vector<std::int64_t> Differences(const Bytes& a, const Bytes& b) {
  std::vector<std::int64_t> offsets;
  const std::size_t common = std::min(a.size(), b.size());
  constexpr std::size_t kBlock = 4096;
  for (std::size_t block = 0; block < common; block += kBlock) {
    const std::size_t n = std::min(kBlock, common - block);
    // Equal blocks are skipped whole, which keeps comparing two large, nearly equal images quick.
    // Offsets still come out in ascending order.
    if (std::memcmp(a.data() + block, b.data() + block, n) == 0) continue;
    for (std::size_t k = block; k < block + n; ++k) {
      if (a[k] != b[k]) offsets.push_back(static_cast<std::int64_t>(k));
    }
  }
  // For sizes 5000 and 5002 this adds offsets 5000 and 5001.
  for (std::size_t k = common; k < std::max(a.size(), b.size()); ++k) {
    offsets.push_back(static_cast<std::int64_t>(k));
  }
  return offsets;
}

bool Inside(const Ranges& ranges, std::int64_t offset) {
  return std::any_of(ranges.begin(), ranges.end(), [&](const auto& range) {
    // The end is exclusive: a range of 16 to 19 holds 16, 17 and 18. With no ranges the answer is
    // false.
    return offset >= range.first && offset < range.second;
  });
}

std::int64_t SizeOnDisk(const std::string& path) {
  std::error_code error;
  // The error_code overload reports failure without throwing, so a missing file gives -1 and an
  // empty one 0.
  const std::uintmax_t size = std::filesystem::file_size(FilePath(path), error);
  return error ? -1 : static_cast<std::int64_t>(size);
}

std::string AsWrittenAndRead(const std::string& text, int n) {
  std::string shown;
  for (const std::uint8_t b : EncodeGameString(text, n)) {
    // Text that fills all n bytes may have no terminator; the loop then ends with the encoded
    // bytes.
    if (b == Terminator) break;
    shown += DecodeChar(b);
  }
  return shown;
}

}  // namespace brastel::testing
