#pragma once
// The in-game preview: a tool window beside the main one (View > In-Game Preview) that draws
// the move's description as each screen of the game draws it, and its name as the battle
// menu and the summary do, in the image's own font, and says which line does not fit where.
// The main window hands it the texts as they are typed.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Picture.h"
#include "image/GameFont.h"
#include "image/TextFit.h"
#include "window/EditorState.h"

namespace brastel {

// The most screens of one game that draw a move's description, and its name.
inline constexpr int kPreviewDescriptionScreens = 2;
inline constexpr int kPreviewNameScreens = 2;
// Each pixel of the game is drawn as a square of this many.
inline constexpr int kPreviewScale = 2;

class TPreviewForm : public forms::Form {
 public:
  TPreviewForm(forms::Application& application, EditorState& state);

  forms::Label* PreviewHeadingLabel = nullptr;
  std::array<forms::Label*, kPreviewDescriptionScreens> DescScreenLabels{};
  std::array<forms::Picture*, kPreviewDescriptionScreens> DescPictures{};
  forms::Label* NameHeadingLabel = nullptr;
  std::array<forms::Label*, kPreviewNameScreens> NameScreenLabels{};
  std::array<forms::Picture*, kPreviewNameScreens> NamePictures{};
  // What does not fit, or that everything does, or why there is no preview.
  forms::Label* PreviewWarningLabel = nullptr;

  // Shows name and description (the editor's texts) as the open image's game draws them, or
  // nothing when shown is false; returns what the description's figure is to be joined by:
  // the sentences of the description's problems, empty when it fits or there is no font.
  std::string ShowTexts(bool shown, const std::string& name, const std::string& description);
  // The image open is another one, or none: its fonts are read again when next needed.
  void ForgetImage();
  void SetLanguage();

 private:
  // The fonts of the open image, read on first use after opening; nullptr when it has none.
  const GameFonts* Fonts();
  void ShowScreens(const GameFonts& fonts, const std::vector<std::uint8_t>& bytes, MoveText text,
                   std::span<forms::Label* const> labels, std::span<forms::Picture* const> pictures,
                   const std::string& what);
  void ShowNothing();

  EditorState& state_;
  std::optional<FontLoading> fonts_;
  // What was shown last, to draw it again in another language.
  bool shown_ = false;
  std::string name_;
  std::string description_;
};

}  // namespace brastel
