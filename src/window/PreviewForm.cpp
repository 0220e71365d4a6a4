/*
 * Builds the preview's labels and pictures once and refills them on each ShowTexts call. That call
 * keeps its texts, gets the open image's fonts through a cache, turns the texts into game bytes,
 * draws them screen by screen and measures them for problems. SetLanguage goes through the same
 * call with the texts kept from last time. The cached fonts belong to one image, so ForgetImage
 * has to come between opening another image and the next ShowTexts.
 */
#include "window/PreviewForm.h"

#include "document/TextFitReport.h"
#include "image/TextDrawing.h"
#include "vocabulary/PreviewText.h"
#include "window/PreviewPixels.h"

namespace brastel {

using forms::Bounds;

namespace {

constexpr int kWidth = 340;
constexpr int kSlotTop = 26;
// A slot holds a 13 pixel label and, 16 below the slot's top, a picture of 118: 134 of the 136 are
// used.
constexpr int kSlotPitch = 136;
// Tall enough for FireRed's four lines of 14 pixels, at the scale, inside the edge.
constexpr int kPictureHeight = 118;
// With two description slots this is 26 + 2 * 136 + 6 = 304, which puts the warning at 382 and
// makes the window 446 high.
constexpr int kNameTop = kSlotTop + kPreviewDescriptionScreens * kSlotPitch + 6;
constexpr int kNameWidth = 160;
constexpr int kWarningTop = kNameTop + 78;

}  // namespace

TPreviewForm::TPreviewForm(forms::Application& application, EditorState& state)
    : forms::Form(application, "PreviewForm"), state_(state) {
  SetCaption("In-Game Preview");
  SetClientSize(kWidth, kWarningTop + 64);
  borderStyle = forms::BorderStyle::ToolWindow;
  position = forms::FormPosition::OwnerFormCenter;

  auto label = [this](const std::string& name, Bounds place) {
    forms::Label* created = &Add<forms::Label>(name, nullptr, place);
    created->autoSize = false;
    return created;
  };
  PreviewHeadingLabel = label("PreviewHeadingLabel", {8, 8, kWidth - 16, 13});
  for (int k = 0; k < kPreviewDescriptionScreens; ++k) {
    const int top = kSlotTop + k * kSlotPitch;
    const std::string n = std::to_string(k + 1);
    DescScreenLabels[k] = label("DescScreenLabel" + n, {8, top, kWidth - 16, 13});
    DescPictures[k] = &Add<forms::Picture>("DescPicture" + n, nullptr,
                                           Bounds{8, top + 16, kWidth - 16, kPictureHeight});
  }
  NameHeadingLabel = label("NameHeadingLabel", {8, kNameTop, kWidth - 16, 13});
  for (int k = 0; k < kPreviewNameScreens; ++k) {
    // Two columns of 160 with a gap of 4 start at 8 and 172; the second ends at 332, leaving the
    // same margin of 8 on the right.
    const int left = 8 + k * (kNameWidth + 4);
    const std::string n = std::to_string(k + 1);
    NameScreenLabels[k] = label("NameScreenLabel" + n, {left, kNameTop + 18, kNameWidth, 13});
    NamePictures[k] = &Add<forms::Picture>("NamePicture" + n, nullptr,
                                           Bounds{left, kNameTop + 34, kNameWidth, 40});
  }
  PreviewWarningLabel = label("PreviewWarningLabel", {8, kWarningTop, kWidth - 16, 56});
  PreviewWarningLabel->wordWrap = true;
  for (forms::Picture* picture : DescPictures) picture->SetScale(kPreviewScale);
  for (forms::Picture* picture : NamePictures) picture->SetScale(kPreviewScale);
  // Has to come last: it ends in ShowTexts, which goes through the label and picture pointers set
  // above. shown_ is still false, so the slots start hidden.
  SetLanguage();
}

// The screen headings, picture names and warnings are worded in the language too, so the texts are
// shown again. The warning ShowTexts returns is dropped here.
void TPreviewForm::SetLanguage() {
  const InterfaceLanguage language = state_.Language;
  SetCaption(forms::SpokenCaption(PreviewText(PreviewTextId::PreviewMenu, language)));
  PreviewHeadingLabel->SetCaption(PreviewText(PreviewTextId::PreviewOfDescription, language));
  NameHeadingLabel->SetCaption(PreviewText(PreviewTextId::PreviewOfName, language));
  ShowTexts(shown_, name_, description_);
}

// Redraws nothing by itself. A pointer got from Fonts() points into fonts_ and must not be used
// after this.
void TPreviewForm::ForgetImage() {
  fonts_.reset();
}

// A load that finds no fonts is kept as well, with its problem, so such an image is not read again
// on every key. nullptr means either that no image is open or that fonts_ holds a problem.
const GameFonts* TPreviewForm::Fonts() {
  const ImageDocument& document = state_.Document;
  if (!document.IsOpen()) return nullptr;
  if (!fonts_) {
    // Read apart from the document's streams, which only its operations move.
    RomInStream in;
    in.Open(document.Path(), state_.Files);
    fonts_ = LoadGameFonts(in, document.Header().code, document.Header().version);
  }
  return fonts_->fonts ? &*fonts_->fonts : nullptr;
}

void TPreviewForm::ShowNothing() {
  for (forms::Label* label : DescScreenLabels) label->SetVisible(false);
  for (forms::Label* label : NameScreenLabels) label->SetVisible(false);
  for (forms::Picture* picture : DescPictures) picture->SetVisible(false);
  for (forms::Picture* picture : NamePictures) picture->SetVisible(false);
}

// labels and pictures are parallel and must be equally long. With one screen and two slots the
// first slot is filled and the second hidden; a screen past the last slot would not be shown.
void TPreviewForm::ShowScreens(const GameFonts& fonts, const std::vector<std::uint8_t>& bytes,
                               MoveText text, std::span<forms::Label* const> labels,
                               std::span<forms::Picture* const> pictures, const std::string& what) {
  const std::span<const TextScreen> screens = ScreensOf(fonts.family, text);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const bool used = k < screens.size();
    labels[k]->SetVisible(used);
    pictures[k]->SetVisible(used);
    if (!used) continue;
    const TextScreen& screen = screens[k];
    labels[k]->SetCaption(ScreenHeading(screen.id, state_.Language));
    // Drawn only where someone can see it; the warnings are measured all the same.
    if (!Visible()) continue;
    // While the window is hidden its pictures keep their old pixels, so ShowTexts has to be called
    // after Show, as ShowPreviewAsTicked does through UpdatePreview.
    const PreviewPixels pixels = ComposePreview(DrawText(fonts, screen, bytes));
    pictures[k]->SetPixels(pixels.width, pixels.height, pixels.rgb);
    pictures[k]->SetAccessibleName(PreviewText(PreviewTextId::PreviewPictureName, state_.Language,
                                               {what, ScreenNameText(screen.id, state_.Language)}));
  }
}

std::string TPreviewForm::ShowTexts(bool shown, const std::string& name,
                                    const std::string& description) {
  // Kept before the early returns, so that a later SetLanguage repeats this state too. SetLanguage
  // passes these same members in, which makes the assignments harmless self-assignments.
  shown_ = shown;
  name_ = name;
  description_ = description;
  const InterfaceLanguage language = state_.Language;
  if (!shown || !state_.Document.IsOpen()) {
    ShowNothing();
    PreviewWarningLabel->SetCaption("");
    return {};
  }
  const GameFonts* fonts = Fonts();
  if (fonts == nullptr) {
    ShowNothing();
    // fonts_ holds a value even though the pointer is null: the image is open, so the load has run
    // and left its problem.
    PreviewWarningLabel->SetCaption(FontProblemText(fonts_->problem, language));
    return {};
  }
  // Each screen's label and picture are shown or hidden by ShowScreens itself, once: hiding
  // them all first would hide and show again, on every key, every one that stays.
  const std::vector<std::uint8_t> descriptionBytes = GameBytesOf(description);
  const std::vector<std::uint8_t> nameBytes = GameBytesOf(name);
  ShowScreens(*fonts, descriptionBytes, MoveText::Description, DescScreenLabels, DescPictures,
              PreviewText(PreviewTextId::PreviewOfDescription, language));
  ShowScreens(*fonts, nameBytes, MoveText::Name, NameScreenLabels, NamePictures,
              PreviewText(PreviewTextId::PreviewOfName, language));

  // Two texts grow side by side. With description problems A and B and a name problem C, the
  // caller gets "A B" for its one-line hint, while the label shows A, B and the prefixed C on
  // lines of their own.
  std::string descriptionWarning;
  std::string warnings;
  for (const FitProblem& problem : CheckFit(*fonts, MoveText::Description, descriptionBytes)) {
    const std::string sentence = FitProblemText(problem, language);
    descriptionWarning += (descriptionWarning.empty() ? "" : " ") + sentence;
    warnings += (warnings.empty() ? "" : "\n") + sentence;
  }
  for (const FitProblem& problem : CheckFit(*fonts, MoveText::Name, nameBytes)) {
    warnings +=
        (warnings.empty() ? "" : "\n") + PreviewText(PreviewTextId::PreviewOfName, language) +
        (language == InterfaceLanguage::French ? " : " : ": ") + FitProblemText(problem, language);
  }
  PreviewWarningLabel->SetCaption(
      warnings.empty() ? PreviewText(PreviewTextId::PreviewFits, language) : warnings);
  return descriptionWarning;
}

}  // namespace brastel
