#pragma once
// Reading an image: its header, then every table of the identified game.

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "image/ByteRange.h"
#include "image/GameImage.h"
#include "image/RomAccess.h"
#include "image/TableLocating.h"

namespace brastel {

struct ImageHeader {
  std::string code;  // four bytes at 0xAC, each taken as one character
  std::uint8_t version = 0xFF;
};

// The most game characters a description is given room for, and the most a contest-effect
// description is read with. A pointer into megabytes of zeros or of free 0xFF space would
// otherwise hand every move pointing there a text of millions of characters (gigabytes for
// 354 moves, and minutes to save one); no description of the games comes near this.
inline constexpr int kMaxDescriptionRoom = 4096;

// MeasureRoom held at kMaxDescriptionRoom: the room a description is shown, edited and saved
// within. Saving writes inside the measured span all the same.
int DescriptionRoom(RomInStream& in, std::uint32_t offset, RoomScanCache* cache = nullptr);

// What a description pointer to some offset shows: its room and the text read within it.
struct DescriptionThere {
  int room = -1;
  std::string text;
};

// The description at offset as opening reads it: DescriptionRoom, and the text within that
// room, read from the bytes the room was measured in.
DescriptionThere ReadDescription(RomInStream& in, std::uint32_t offset,
                                 RoomScanCache* cache = nullptr);

ImageHeader ReadHeader(RomInStream& in);
// The revision a version byte names: "1.0" for 0, "1.1" for 1, "1.2" for 2, and so on.
std::string RevisionText(std::uint8_t version);
// The code and the revision, as the caption shows them: "BPEE 1.0".
std::string GameAndRevisionText(const ImageHeader& header);

// Battle data, description pointers, rooms and descriptions, names, and (for a game with
// contest tables) the contest-effect descriptions, contest records and contest-effect records,
// at image.Offsets. A game without contest tables leaves the contest data as it was.
// image.TablesChecked tells whether the bytes read have the shape of the game's move tables:
// every name slot holds its terminator, every description pointer is an image pointer into
// the file, and every contest-effect description ends within kMaxDescriptionRoom characters.
void LoadTables(GameImage& image);

// One flag per move, by index.
using MoveSet = std::bitset<kMoveCount>;

// After writes that landed over written: reads again what those bytes may have changed, and
// nothing else: the records they touch, each table's check where they touched it, and the
// descriptions whose pointer changed or whose span (with the byte that ended it) they touch.
// Returns the moves whose description was read again. Tables that had failed their check, or
// a write into the contest-effect descriptions (whose texts run into one another), are read
// again whole, and nullopt is returned. Leaves image as LoadTables would.
std::optional<MoveSet> RefreshTables(GameImage& image, std::span<const ByteRange> written);

// Why a path was refused before anything of it was read.
enum class PathRefusal {
  None,
  NotAFile,  // it names no regular file (a folder, a FIFO, a device, nothing)
  TooLarge,  // the file is larger than any Game Boy Advance image
};

struct OpenOutcome {
  ImageHeader header;
  const SupportedGame* game = nullptr;  // nullptr: not supported, nothing was loaded
  bool readable = false;                // the file could be opened for reading
  PathRefusal refusal = PathRefusal::None;
  // Where the tables were read, and what the game's code said of them.
  TableLocation location;
  // The tables at the row's offsets passed the check of LoadTables. When they did not, the
  // image is another revision than its header says, or a game modified past what its row
  // describes: what was read may be garbage, and nothing should be written at those offsets.
  bool tablesChecked = false;

  // Nothing stops a write into the image: its tables passed their check where they were
  // read, and the game's code points at them there.
  bool Trusted() const { return tablesChecked && location.Trusted(); }
};

// Opens RomIn on path, identifies the game of the image and, when it is supported, finds where
// its code points at each table, sets the offsets and loads every table. A path that names no
// regular file, or a file over kMaxImageSize, is refused before it is opened.
OpenOutcome OpenImage(GameImage& image, const std::string& path, ImageFiles& files = DiskFiles());

}  // namespace brastel
