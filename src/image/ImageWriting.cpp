#include "image/ImageWriting.h"

#include "image/ImageLayout.h"
#include "image/RomAccess.h"

namespace brastel {

namespace {

// Appeal and jam are stored as ten times what the player sees; the low eight bits are kept.
std::uint8_t Tenfold(std::uint8_t value) {
  return static_cast<std::uint8_t>(value * 10);
}

}  // namespace

void WriteMoveName(GameImage& image, int i) {
  image.RomOut.Seek(image.Offsets.NamesOffset + kNameSlotSize * i);
  WriteGameString(image.RomOut, image.Moves[i].name, kNameLength);
}

void WriteMoveDesc(GameImage& image, int i) {
  const MoveClass& move = image.Moves[i];
  // Such an offset has room -1 and would only put a terminator where the file has no byte.
  // A description that had room when it was read is written even so: if the file has been
  // cut short since, its bytes are refused and the save reports that they did not land.
  if (move.descOffset < 0) return;
  if (move.room < 0 && move.descOffset >= image.RomOut.FileSize()) return;
  image.RomOut.Seek(static_cast<std::uint32_t>(move.descOffset));
  WriteGameString(image.RomOut, move.description, move.room);
}

void WriteMove(GameImage& image, int i, MoveTexts texts) {
  if (texts.name) WriteMoveName(image, i);
  WriteBattleBytes(image, i);
  if (texts.description) WriteMoveDesc(image, i);
  WriteContestBytes(image, i);
  WriteContestEffect(image, image.Moves[i].contestEffect);
}

void WriteBattleBytes(GameImage& image, int i) {
  RomOutStream& out = image.RomOut;
  const MoveClass& move = image.Moves[i];
  // Bytes 0..8 of the battle-data record; 9..11 are not the editor's to change.
  out.Seek(image.Offsets.DataOffset + kBattleRecordSize * i);
  out.Put(move.effect);
  out.Put(move.power);
  out.Put(move.type);
  out.Put(move.accuracy);
  out.Put(move.pp);
  out.Put(move.effectAccuracy);
  out.Put(move.target);
  out.Put(static_cast<std::uint8_t>(move.priority));
  out.Put(move.flags.Value());
}

void WriteContestBytes(GameImage& image, int i) {
  if (!image.Offsets.HasContestTables()) return;
  RomOutStream& out = image.RomOut;
  const MoveClass& move = image.Moves[i];
  out.Seek(image.Offsets.ContestDataOffset + kContestRecordSize * i);
  out.Put(move.contestEffect);
  out.Put(move.contestType);
}

void WriteContestEffect(GameImage& image, int e, bool appeal, bool jam) {
  if (!image.Offsets.HasContestTables() || e < 0 || e >= kContestEffectCount) return;
  const ContestClass& effect = image.ContestEffects[static_cast<std::size_t>(e)];
  RomOutStream& out = image.RomOut;
  const auto record = image.Offsets.ContestEffectsOffset + kContestEffectRecordSize * e;
  if (appeal) {
    out.Seek(record + kAppealByte);
    out.Put(Tenfold(effect.appeal));
  }
  if (jam) {
    out.Seek(record + kAppealByte + 1);
    out.Put(Tenfold(effect.jam));
  }
}

void WriteDescPointer(GameImage& image, int i) {
  WritePointer(image.RomOut, image.Offsets.DescPointersOffset + kPointerSize * i,
               static_cast<std::uint32_t>(image.Moves[i].descOffset));
}

}  // namespace brastel
