#pragma once
// Which texts of a move table do not fit the screens of their game, and how the window and
// the command line say so, in either language.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "image/GameFont.h"
#include "image/MoveRecords.h"
#include "image/TextFit.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

struct TextMisfit {
  MoveText text;
  int index;  // the move's place in the list, or the contest effect's number
  FitProblem problem;
};

// Every name, description and (when contests is set) contest-effect description that does
// not fit a screen of the game, in that order, move by move.
std::vector<TextMisfit> CheckTableTexts(const GameFonts& fonts, const MoveTable& moves,
                                        const ContestEffectTable& effects, bool contests);

// The same for the names and descriptions that after holds and before does not: what an import
// would write.
std::vector<TextMisfit> CheckChangedTexts(const GameFonts& fonts, const MoveTable& before,
                                          const MoveTable& after);

// "Line 2 is 131 pixels wide; the move relearner shows 128."
std::string FitProblemText(const FitProblem& problem, InterfaceLanguage language);
// "move 33 TACKLE, description: " and the sentence above.
std::string MisfitText(const TextMisfit& misfit, const MoveTable& moves,
                       InterfaceLanguage language);
// The misfits as check --format json lists them.
nlohmann::ordered_json MisfitJson(const std::vector<TextMisfit>& misfits, const MoveTable& moves);

// Why no preview can be shown; empty for FontProblem::None.
std::string FontProblemText(FontProblem problem, InterfaceLanguage language);

// The screen's name as a sentence names it ("the move relearner").
std::string ScreenNameText(ScreenId screen, InterfaceLanguage language);
// The screen's name as a heading over its drawing ("Move relearner").
std::string ScreenHeading(ScreenId screen, InterfaceLanguage language);

}  // namespace brastel
