#pragma once
// The texts of the in-game preview and of the fit warnings, in both languages: the names of
// the games' screens, the sentences that say a text does not fit, and why an image shows no
// preview. Windows-1252, as every text of the program.

#include <string>
#include <vector>

#include "vocabulary/InterfaceText.h"

namespace brastel {

enum class PreviewTextId {
  // The screens, as a sentence names them ("the move relearner").
  ScreenSummary,
  ScreenMoveRelearner,
  ScreenContestMoveSelection,
  ScreenSummaryTutorContest,
  ScreenBattleMenu,
  // The same, as a heading over the screen's drawing ("Move relearner").
  HeadingSummary,
  HeadingMoveRelearner,
  HeadingContestMoveSelection,
  HeadingSummaryTutorContest,
  HeadingBattleMenu,
  // {1} line, {2} width, {3} screen, {4} limit.
  LineTooWide,
  // {1} lines, {2} screen, {3} lines shown.
  TooManyLines,
  // The texts of a move, as check names them.
  KindName,
  KindDescription,
  KindContestEffect,
  // Why no preview is shown.
  FontNotKnown,
  FontCutShort,
  FontAllZero,
  FontTooWide,
  FontNotFound,
  // The window.
  ViewMenu,
  PreviewMenu,
  PreviewHeading,
  PreviewFits,
  // {1} what is drawn ("the description"), {2} the screen: a drawing's name for screen readers.
  PreviewPictureName,
  PreviewOfName,
  PreviewOfDescription,
};

const std::string& PreviewText(PreviewTextId id, InterfaceLanguage language);
std::string PreviewText(PreviewTextId id, InterfaceLanguage language,
                        const std::vector<std::string>& values);

}  // namespace brastel
