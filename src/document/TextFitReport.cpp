/*
 * Runs move names, move descriptions and contest effect descriptions through CheckFit and turns
 * the problems found into sentences for people or JSON for programs. The two checks return a flat
 * list of misfits, each tying a problem to the kind of text and its index; MisfitText and
 * MisfitJson then take that list together with a move table, from which they look up names by
 * index. That table should therefore be the one that was checked. Sentences come from PreviewText
 * in the chosen language, while the JSON keys and words stay the same in every language.
 */
#include "document/TextFitReport.h"

#include "document/MoveNaming.h"
#include "text/Windows1252.h"
#include "vocabulary/PreviewText.h"

namespace brastel {

namespace {

// ScreenHeading does arithmetic on the id returned here, so a new screen needs a heading at the
// matching position too.
PreviewTextId ScreenName(ScreenId screen) {
  switch (screen) {
    case ScreenId::Summary:
      return PreviewTextId::ScreenSummary;
    case ScreenId::MoveRelearner:
      return PreviewTextId::ScreenMoveRelearner;
    case ScreenId::ContestMoveSelection:
      return PreviewTextId::ScreenContestMoveSelection;
    case ScreenId::SummaryTutorContest:
      return PreviewTextId::ScreenSummaryTutorContest;
    case ScreenId::BattleMenu:
      return PreviewTextId::ScreenBattleMenu;
  }
  return PreviewTextId::ScreenSummary;
}

// The screen and the problem as JSON names them.
const char* ScreenKey(ScreenId screen) {
  switch (screen) {
    case ScreenId::Summary:
      return "summary";
    case ScreenId::MoveRelearner:
      return "moveRelearner";
    case ScreenId::ContestMoveSelection:
      return "contestMoveSelection";
    case ScreenId::SummaryTutorContest:
      return "summaryTutorContest";
    case ScreenId::BattleMenu:
      return "battleMenu";
  }
  return "";
}

const char* TextKey(MoveText text) {
  switch (text) {
    case MoveText::Name:
      return "name";
    case MoveText::Description:
      return "description";
    case MoveText::ContestEffect:
      return "contestEffect";
  }
  return "";
}

PreviewTextId KindName(MoveText text) {
  switch (text) {
    case MoveText::Name:
      return PreviewTextId::KindName;
    case MoveText::Description:
      return PreviewTextId::KindDescription;
    case MoveText::ContestEffect:
      return PreviewTextId::KindContestEffect;
  }
  return PreviewTextId::KindName;
}

// Appends one entry for each problem, so a text can appear several times in the list, and one that
// fits adds nothing. The check runs on the bytes GameBytesOf makes of the text, not on the stored
// string.
void AddMisfits(std::vector<TextMisfit>& misfits, const GameFonts& fonts, MoveText text, int index,
                const std::string& shown) {
  for (const FitProblem& problem : CheckFit(fonts, text, GameBytesOf(shown))) {
    misfits.push_back({text, index, problem});
  }
}

}  // namespace

// The list runs move by move, name before description, with the contest effects after all moves.
// An index counts moves or contest effects depending on the entry's text kind, so it means nothing
// without it.
std::vector<TextMisfit> CheckTableTexts(const GameFonts& fonts, const MoveTable& moves,
                                        const ContestEffectTable& effects, bool contests) {
  std::vector<TextMisfit> misfits;
  for (int i = 0; i < kMoveCount; ++i) {
    AddMisfits(misfits, fonts, MoveText::Name, i, moves[i].name);
    AddMisfits(misfits, fonts, MoveText::Description, i, moves[i].description);
  }
  if (contests) {
    for (int e = 0; e < kContestEffectCount; ++e) {
      AddMisfits(misfits, fonts, MoveText::ContestEffect, e, effects[e].description);
    }
  }
  return misfits;
}

// A text equal in both tables is skipped even if it does not fit, so only texts that differ are
// reported. Contest effects are not compared.
std::vector<TextMisfit> CheckChangedTexts(const GameFonts& fonts, const MoveTable& before,
                                          const MoveTable& after) {
  std::vector<TextMisfit> misfits;
  for (int i = 0; i < kMoveCount; ++i) {
    if (after[i].name != before[i].name) {
      AddMisfits(misfits, fonts, MoveText::Name, i, after[i].name);
    }
    if (after[i].description != before[i].description) {
      AddMisfits(misfits, fonts, MoveText::Description, i, after[i].description);
    }
  }
  return misfits;
}

// The values fill the message by position, so their order must match its wording in every
// language. Only the width message begins with a line number.
std::string FitProblemText(const FitProblem& problem, InterfaceLanguage language) {
  const std::string& screen = PreviewText(ScreenName(problem.screen), language);
  if (problem.kind == FitProblemKind::TooWide) {
    return PreviewText(PreviewTextId::LineTooWide, language,
                       {std::to_string(problem.line), std::to_string(problem.value), screen,
                        std::to_string(problem.limit)});
  }
  return PreviewText(PreviewTextId::TooManyLines, language,
                     {std::to_string(problem.value), screen, std::to_string(problem.limit)});
}

std::string MisfitText(const TextMisfit& misfit, const MoveTable& moves,
                       InterfaceLanguage language) {
  const std::string what = misfit.text == MoveText::ContestEffect
                               ? PreviewText(PreviewTextId::KindContestEffect, language) + " " +
                                     std::to_string(misfit.index)
                               : MoveNameText(misfit.index, &moves, language) + ", " +
                                     PreviewText(KindName(misfit.text), language);
  // French typography puts a space before the colon.
  return what + (language == InterfaceLanguage::French ? " : " : ": ") +
         FitProblemText(misfit.problem, language);
}

nlohmann::ordered_json MisfitJson(const std::vector<TextMisfit>& misfits, const MoveTable& moves) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const TextMisfit& misfit : misfits) {
    nlohmann::ordered_json entry;
    entry["text"] = TextKey(misfit.text);
    entry["index"] = misfit.index;
    // A contest effect's index must not be used to look up a move, so such an entry has no name.
    // Names are converted because the JSON library expects strings in UTF-8.
    if (misfit.text != MoveText::ContestEffect) {
      entry["name"] = Windows1252ToUtf8(moves[misfit.index].name);
    }
    entry["screen"] = ScreenKey(misfit.problem.screen);
    const bool wide = misfit.problem.kind == FitProblemKind::TooWide;
    entry["problem"] = wide ? "tooWide" : "tooManyLines";
    entry["line"] = misfit.problem.line;
    // The key follows the problem: a line that is too wide gives "width", a text with too many
    // lines gives "lines".
    entry[wide ? "width" : "lines"] = misfit.problem.value;
    entry["limit"] = misfit.problem.limit;
    list.push_back(std::move(entry));
  }
  return list;
}

// None gives an empty string, which a caller can take as nothing to report.
std::string FontProblemText(FontProblem problem, InterfaceLanguage language) {
  switch (problem) {
    case FontProblem::None:
      break;
    case FontProblem::NotKnown:
      return PreviewText(PreviewTextId::FontNotKnown, language);
    case FontProblem::CutShort:
      return PreviewText(PreviewTextId::FontCutShort, language);
    case FontProblem::AllZero:
      return PreviewText(PreviewTextId::FontAllZero, language);
    case FontProblem::TooWide:
      return PreviewText(PreviewTextId::FontTooWide, language);
    case FontProblem::NotFound:
      return PreviewText(PreviewTextId::FontNotFound, language);
  }
  return {};
}

std::string ScreenNameText(ScreenId screen, InterfaceLanguage language) {
  return PreviewText(ScreenName(screen), language);
}

// Shifts the screen's id by the distance between the two groups: ScreenSummary is offset 0 and
// gives HeadingSummary, and an id 2 past ScreenSummary gives the one 2 past HeadingSummary. Both
// groups must keep the same order without gaps, or a screen gets another's heading.
std::string ScreenHeading(ScreenId screen, InterfaceLanguage language) {
  const auto heading = static_cast<PreviewTextId>(static_cast<int>(ScreenName(screen)) -
                                                  static_cast<int>(PreviewTextId::ScreenSummary) +
                                                  static_cast<int>(PreviewTextId::HeadingSummary));
  return PreviewText(heading, language);
}

}  // namespace brastel
