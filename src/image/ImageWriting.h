#pragma once
// How a record of the editor becomes bytes of the image: each function turns one record into
// the bytes it puts and the offset they go to, and touches no file. The document decides
// whether and where those bytes may go before anything reaches the disk.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "image/MoveRecords.h"
#include "image/SupportedGames.h"

namespace brastel {

// Bytes to put into the image from offset on.
struct PlacedBytes {
  std::uint32_t offset = 0;
  std::vector<std::uint8_t> bytes;

  std::uint32_t End() const { return offset + static_cast<std::uint32_t>(bytes.size()); }
};

// The 13-byte name slot of move i.
PlacedBytes EncodeName(const TableOffsets& at, int i, std::string_view name);
// Bytes 0..8 of move i's battle-data record; 9..11 are not the editor's to change.
PlacedBytes EncodeBattleBytes(const TableOffsets& at, int i, const MoveClass& move);
// room bytes of move's description and a closing 0xFF at its offset; nothing when it has no
// offset, or when its offset lay at or past the end of the file when it was read (room -1):
// such a description would only put a terminator where the file has no byte. A description
// that had room when it was read is encoded even so: if the file has been cut short since,
// the plan's check refuses its bytes.
std::optional<PlacedBytes> EncodeDescription(const MoveClass& move, std::int64_t fileSize);
// The three low bytes of move i's description pointer, set to target; the fourth stays as
// stored.
PlacedBytes EncodePointer(const TableOffsets& at, int i, std::uint32_t target);
// Bytes 0 and 1 (contest effect and contest type) of move i's contest record; nothing for a
// game without contest tables.
std::optional<PlacedBytes> EncodeContestBytes(const TableOffsets& at, int i, const MoveClass& move);
// Bytes 1 and 2 (appeal and jam) of the record of contest effect e, each only when asked for;
// nothing for a game without contest tables or an effect past the 48.
std::optional<PlacedBytes> EncodeContestEffect(const TableOffsets& at, int e,
                                               const ContestClass& effect, bool appeal = true,
                                               bool jam = true);

}  // namespace brastel
