#pragma once
// Where a game puts each glyph of a text on one screen: the rules of its text engine for
// characters, line breaks and control codes, on the encoded bytes of the text.

#include <cstdint>
#include <span>
#include <vector>

#include "image/GameFont.h"
#include "image/TextScreens.h"

namespace brastel {

struct PlacedGlyph {
  const GameFont* font;
  int id;
  int x;      // from the window's left edge
  int line;   // from 0
  int width;  // columns of the glyph drawn
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  // Per line, how far right of the text's start x its furthest glyph or move reaches.
  std::vector<int> lineWidths;
};

// The layout of bytes (up to the first 0xFF) as screen draws them.
//
// Emerald, FireRed and LeafGreen: each character adds its table width (FC 14 n raising it to
// at least n); 0xFE returns to the start x, one line down; FD xx draws nothing; F9 xx draws
// glyph 0x100 + xx; F8 xx is a button icon 8, 16 or 24 pixels wide; FA, FB and FC 09 wait
// for a button, and nothing after them is drawn; FC codes take the parameters of
// FcParameterCount, 0D and 12 set x (from the start), 11 adds to it, 13 raises it, 06
// switches font, 0C n draws glyph 0x100 + n, and an undefined code draws its own byte. x is
// 8 bits wide.
//
// Ruby and Sapphire: widths from the table; 0xFE starts a new line at x 0; FD 01 is the
// player's name, up to 7 characters (measured as 7 of the font's widest letter); the other FD
// names draw nothing here; FC 11 n pads n pixels, FC 12 n sets x = n, FC 13 n pads to n,
// FC 0C n draws glyph n; FA and FB do not break the line.
TextLayout LayOutText(const GameFonts& fonts, const TextScreen& screen,
                      std::span<const std::uint8_t> bytes);

// The parameter bytes that follow the FC code byte `code`.
int FcParameterCount(std::uint8_t code);

}  // namespace brastel
