#pragma once
// Writing a move back into the image in place. Every function here writes through an open
// RomOut; the caller opens it and learns from RomOut.Close() whether every byte landed.

#include "image/GameImage.h"

namespace brastel {

// The 13-byte name slot of move i.
void WriteMoveName(GameImage& image, int i);
// room bytes of the description and a closing 0xFF at its offset; nothing when its offset lay
// at or past the end of the file when it was read (room -1).
void WriteMoveDesc(GameImage& image, int i);
// Which texts of a move a write rewrites: a text that was not edited is left as stored, since
// bytes without a token of their own do not survive decoding and encoding again.
struct MoveTexts {
  bool name = true;
  bool description = true;
};

// Name slot, battle bytes 0..8, description, and, for a game with contest tables, bytes 0
// and 1 of the contest record and bytes 1 and 2 of the record of the move's contest effect
// when that effect is one of the 48; the name and the description only as texts says.
void WriteMove(GameImage& image, int i, MoveTexts texts = {});
// Bytes 0..8 of move i's battle-data record.
void WriteBattleBytes(GameImage& image, int i);
// Bytes 0 and 1 (contest effect and contest type) of move i's contest record, for a game with
// contest tables.
void WriteContestBytes(GameImage& image, int i);
// Bytes 1 and 2 (appeal and jam) of the record of contest effect e, one of the 48, for a game
// with contest tables; each only when asked for.
void WriteContestEffect(GameImage& image, int e, bool appeal = true, bool jam = true);
// The three low bytes of move i's description pointer.
void WriteDescPointer(GameImage& image, int i);

}  // namespace brastel
