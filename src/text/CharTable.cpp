/*
 * Maps each game byte to its display text by position: the byte is the index, so 0xBB, the twelfth
 * of the sixteen entries under 0xB0, reads "A". An entry left out or added shifts every byte after
 * it. Many bytes share "_", so that token cannot be turned back into one byte. The tokens are
 * views of string literals, which last as long as the program, so a caller may keep them.
 */
#include "text/CharTable.h"

#include <algorithm>

namespace brastel {

namespace {

// One row per high hex digit. Accented letters are their Windows-1252 bytes; every byte the
// games use for something that has no display form (control codes, unused slots) reads "_".
constexpr std::array<std::string_view, kCharTableSize> kTokens = {
    // 0x00
    " ", "\xC0", "\xC1", "\xC2", "\xC7", "\xC8", "\xC9", "\xCA",  //
    "\xCB", "\xCC", "_", "\xCE", "\xCF", "\xD2", "\xD3", "\xD4",  //
    // 0x10
    "\x8C", "\xD9", "\xDA", "\xDB", "\xD1", "\xDF", "\xE0", "\xE1",  //
    "_", "\xE7", "\xE8", "\xE9", "\xEA", "\xEB", "\xEC", "_",        //
    // 0x20
    "\xEE", "\xEF", "\xF2", "\xF3", "\xF4", "\x9C", "\xF9", "\xFA",  //
    "\xFB", "\xF1", "\xBA", "\xAA", "[er]", "&", "+", "_",           //
    // 0x30
    "_", "_", "_", "_", "[Lv]", "=", ";", "_",  //
    "_", "_", "_", "_", "_", "_", "_", "_",     //
    // 0x40
    "_", "_", "_", "_", "_", "_", "_", "_",  //
    "_", "_", "_", "_", "_", "_", "_", "_",  //
    // 0x50
    "_", "\xBF", "\xA1", "[PK]", "[MN]", "[PO]", "[K\xE9]", "[BL]",  //
    "[OC]", "[K]", "\xCD", "%", "(", ")", "_", "_",                  //
    // 0x60
    "_", "_", "_", "_", "_", "_", "_", "_",        //
    "\xE2", "_", "_", "_", "_", "_", "_", "\xED",  //
    // 0x70
    "_", "_", "_", "_", "_", "_", "_", "_",                     //
    "_", "[Up]", "[Down]", "[Left]", "[Right]", "_", "_", "_",  //
    // 0x80
    "_", "_", "_", "_", "[e]", "<", ">", "_",  //
    "_", "_", "_", "_", "_", "_", "_", "_",    //
    // 0x90
    "_", "_", "_", "_", "_", "_", "_", "_",  //
    "_", "_", "_", "_", "_", "_", "_", "_",  //
    // 0xA0
    "_", "0", "1", "2", "3", "4", "5", "6",    //
    "7", "8", "9", "!", "?", ".", "-", "[.]",  //
    // 0xB0
    "[...]", "[\"f]", "\"", "['f]", "'", "[m]", "[f]", "$",  //
    ",", "[x]", "/", "A", "B", "C", "D", "E",                //
    // 0xC0
    "F", "G", "H", "I", "J", "K", "L", "M",  //
    "N", "O", "P", "Q", "R", "S", "T", "U",  //
    // 0xD0
    "V", "W", "X", "Y", "Z", "a", "b", "c",  //
    "d", "e", "f", "g", "h", "i", "j", "k",  //
    // 0xE0
    "l", "m", "n", "o", "p", "q", "r", "s",    //
    "t", "u", "v", "w", "x", "y", "z", "[>]",  //
    // 0xF0
    ":", "\xC4", "\xD6", "\xDC", "\xE4", "\xF6", "\xFC", "_",     //
    "_", "[+]", "[\\l]", "[\\p]", "[\\c]", "[\\v]", "#", "\xA7",  //
};

// An array given fewer than 256 entries still compiles, with empty views for the rest; the empty
// check turns such a gap into a build error, as the length check does for a token of 9 characters.
static_assert(std::ranges::all_of(kTokens,
                                  [](std::string_view token) {
                                    return !token.empty() && token.size() <= kMaxTokenLength;
                                  }),
              "every token fits kMaxTokenLength");

}  // namespace

// The header's extern declaration gives this const object external linkage. Its initializer is
// constant, so the table is ready before any dynamic initialization elsewhere reads it.
const std::array<std::string_view, kCharTableSize> CharTable = kTokens;

}  // namespace brastel
