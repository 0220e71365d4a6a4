#pragma once
// Whether a move's text fits the screens of its game: a line wider than a window's usable
// width, or more lines than the window shows.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "image/GameFont.h"
#include "image/TextScreens.h"

namespace brastel {

enum class FitProblemKind { TooWide, TooManyLines };

struct FitProblem {
  ScreenId screen;
  FitProblemKind kind;
  int line;   // from 1: the line too wide, or the last line that has anything on it
  int value;  // the line's width in pixels, or the number of lines
  int limit;  // the usable width, or the lines the screen shows

  friend bool operator==(const FitProblem&, const FitProblem&) = default;
};

// The lines a layout puts anything on: up to its last line that reaches past the start.
int UsedLines(std::span<const int> lineWidths);

// Every way bytes fail to fit screen.
std::vector<FitProblem> CheckFit(const GameFonts& fonts, const TextScreen& screen,
                                 std::span<const std::uint8_t> bytes);
// The same on every screen that draws text of this kind.
std::vector<FitProblem> CheckFit(const GameFonts& fonts, MoveText text,
                                 std::span<const std::uint8_t> bytes);

// A text of the editor (tokens, as the fields show it) as the game's bytes, up to the first
// terminator.
std::vector<std::uint8_t> GameBytesOf(std::string_view text);

}  // namespace brastel
