/*
 * Keeps the window measurements of the screens in constant tables, split by text engine and kind
 * of text. ScreensOf picks one table and returns a view into it, which stays valid because the
 * tables last as long as the program. CheckFit walks that view, so a row added here adds a check,
 * and the row order is the order of its problems.
 */
#include "image/TextScreens.h"

#include <array>

namespace brastel {

namespace {

// Measured on the games' own windows: window width, then where the text starts in it. Names
// are one line; their pitch is that of the font's lines.
constexpr std::array kEmeraldDescriptions = {
    TextScreen{ScreenId::Summary, FontKind::Normal, 160, 6, 2, 16},
    TextScreen{ScreenId::MoveRelearner, FontKind::Second, 128, 0, 2, 16},
};
constexpr std::array kEmeraldContestEffects = {
    TextScreen{ScreenId::Summary, FontKind::Normal, 160, 6, 2, 16},
    TextScreen{ScreenId::MoveRelearner, FontKind::Second, 128, 0, 2, 16},
    TextScreen{ScreenId::ContestMoveSelection, FontKind::Normal, 144, 0, 2, 16},
};
constexpr std::array kEmeraldNames = {
    TextScreen{ScreenId::BattleMenu, FontKind::Second, 64, 0, 1, 16},
    TextScreen{ScreenId::Summary, FontKind::Normal, 72, 0, 1, 16},
};

// The start x comes off the usable width: 120 - 7 leaves 113 pixels on the summary, 120 - 1 leaves
// 119 on the relearner.
constexpr std::array kFireRedDescriptions = {
    TextScreen{ScreenId::Summary, FontKind::Normal, 120, 7, 4, 14},
    TextScreen{ScreenId::MoveRelearner, FontKind::Normal, 120, 1, 4, 14},
};
constexpr std::array kFireRedNames = {
    TextScreen{ScreenId::BattleMenu, FontKind::Second, 64, 0, 1, 14},
    TextScreen{ScreenId::Summary, FontKind::Normal, 77, 0, 1, 14},
};

constexpr std::array kRubyDescriptions = {
    TextScreen{ScreenId::SummaryTutorContest, FontKind::Normal, 144, 0, 2, 16},
};
constexpr std::array kRubyNames = {
    TextScreen{ScreenId::BattleMenu, FontKind::Normal, 72, 0, 1, 16},
    TextScreen{ScreenId::Summary, FontKind::Normal, 72, 0, 1, 16},
};

}  // namespace

std::span<const TextScreen> ScreensOf(FontFamily family, MoveText text) {
  switch (family) {
    case FontFamily::Emerald:
      if (text == MoveText::Name) return kEmeraldNames;
      // The two arrays differ in length and so in type; the conditional needs both turned into the
      // same span type.
      return text == MoveText::Description ? std::span<const TextScreen>(kEmeraldDescriptions)
                                           : std::span<const TextScreen>(kEmeraldContestEffects);
    case FontFamily::FireRedLeafGreen:
      // FireRed and LeafGreen have no contests.
      if (text == MoveText::Name) return kFireRedNames;
      return text == MoveText::Description ? std::span<const TextScreen>(kFireRedDescriptions)
                                           : std::span<const TextScreen>();
    case FontFamily::RubySapphire:
      if (text == MoveText::Name) return kRubyNames;
      // Contest effects share the descriptions' table, so both kinds get 144 pixels and two lines.
      return kRubyDescriptions;
  }
  return {};
}

}  // namespace brastel
