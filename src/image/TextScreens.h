#pragma once
// The screens on which the games draw a move's texts: which font, how wide, how many lines.
// No engine wraps a line: a text fits a screen only as the text itself breaks it.

#include <span>

namespace brastel {

// The three text engines of the supported games: Emerald's, FireRed and LeafGreen's (the same
// engine with other fonts and windows), and Ruby and Sapphire's older one.
enum class FontFamily { Emerald, FireRedLeafGreen, RubySapphire };

// A game's normal font, or its second one: Emerald's narrow font, FireRed and LeafGreen's
// small font. Ruby and Sapphire draw every move text in one font (font 3).
enum class FontKind { Normal, Second };

enum class MoveText { Name, Description, ContestEffect };

enum class ScreenId {
  Summary,
  MoveRelearner,
  ContestMoveSelection,
  // Ruby and Sapphire draw descriptions alike on the summary, the move tutor and the contest
  // move selection.
  SummaryTutorContest,
  BattleMenu,
};

struct TextScreen {
  ScreenId id;
  FontKind font;
  int windowWidth;  // pixels
  int startX;       // where the text starts inside the window
  int lines;        // full lines the window shows
  int linePitch;    // pixels from one line to the next

  int Usable() const { return windowWidth - startX; }
};

// The screens of family that draw text, in the order the preview shows them.
std::span<const TextScreen> ScreensOf(FontFamily family, MoveText text);

}  // namespace brastel
