#include "image/TextLayout.h"

#include <algorithm>

namespace brastel {

namespace {

constexpr std::uint8_t kButtonIcon = 0xF8;
constexpr std::uint8_t kExtraGlyph = 0xF9;
constexpr std::uint8_t kWaitScroll = 0xFA;
constexpr std::uint8_t kWaitClear = 0xFB;
constexpr std::uint8_t kControl = 0xFC;
constexpr std::uint8_t kPlaceholder = 0xFD;
constexpr std::uint8_t kNewLine = 0xFE;
constexpr std::uint8_t kEnd = 0xFF;
constexpr int kSecondPage = 0x100;
// The player's name is at most this many characters.
constexpr int kPlayerNameLength = 7;

// The FC codes of Emerald, FireRed and LeafGreen's engine that mean something; any other
// draws its own byte as a glyph.
constexpr std::uint8_t kLastDefinedCode = 0x18;

// The button icons: L and R are 16 pixels wide, START and SELECT 24, the others 8.
int ButtonIconWidth(std::uint8_t icon) {
  if (icon == 2 || icon == 3) return 16;
  if (icon == 4 || icon == 5) return 24;
  return 8;
}

// The font an FC 06 switch names, in each engine's numbering of its fonts; a font that is
// neither of the two read keeps the current one.
const GameFont* SwitchedFont(const GameFonts& fonts, std::uint8_t id, const GameFont* current) {
  if (fonts.family == FontFamily::Emerald) {
    if (id == 1) return &fonts.normal;
    if (id == 7) return &fonts.Of(FontKind::Second);
  } else if (fonts.family == FontFamily::FireRedLeafGreen) {
    // Font 1 and font 3 are copies of the normal font.
    if (id == 1 || id == 2 || id == 3) return &fonts.normal;
    if (id == 0) return &fonts.Of(FontKind::Second);
  }
  return current;
}

class Layout {
 public:
  Layout(const GameFonts& fonts, const TextScreen& screen)
      : font_(&fonts.Of(screen.font)),
        start_(screen.startX),
        wraps_(fonts.family != FontFamily::RubySapphire),
        x_(screen.startX) {
    result_.lineWidths.push_back(0);
  }

  void Glyph(const GameFont* font, int id) {
    const int width = font->Width(id);
    result_.glyphs.push_back({font, id, x_, line_, width});
    Advance(std::max(width, minWidth_));
  }
  void Advance(int pixels) { MoveTo(x_ + pixels); }
  // x = n from the text's start, as FC 0D and 12 set it.
  void MoveToColumn(int n) { MoveTo(start_ + n); }
  // FC 13: on to column n, counted from the text's start as in FC 12, unless the text is
  // already there or past it. Both engines count it so: Emerald's from the printer's start x,
  // Ruby's from its window's left, where its lines start.
  void ReachColumn(int n) {
    if (x_ < start_ + n) MoveToColumn(n);
  }
  void MoveTo(int x) {
    Reach(x);
    x_ = wraps_ ? (x & 0xFF) : x;
  }
  void NewLine() {
    ++line_;
    x_ = wraps_ ? start_ : 0;
    result_.lineWidths.push_back(0);
  }
  void SetMinWidth(int width) { minWidth_ = width; }
  void SetFont(const GameFont* font) { font_ = font; }
  const GameFont* Font() const { return font_; }
  TextLayout Take() { return std::move(result_); }

 private:
  void Reach(int x) {
    int& width = result_.lineWidths.back();
    width = std::max(width, x - start_);
  }

  const GameFont* font_;
  int start_;
  bool wraps_;
  int x_;
  int line_ = 0;
  int minWidth_ = 0;
  TextLayout result_;
};

// At i, the byte after an FC; returns the index past its parameters.
std::size_t EmeraldControl(Layout& layout, const GameFonts& fonts,
                           std::span<const std::uint8_t> bytes, std::size_t i, bool& stop) {
  const std::uint8_t code = bytes[i];
  const int count = FcParameterCount(code);
  const std::size_t next = i + 1 + static_cast<std::size_t>(count);
  const int n = count > 0 && i + 1 < bytes.size() ? bytes[i + 1] : 0;
  switch (code) {
    case 0x06:
      layout.SetFont(SwitchedFont(fonts, static_cast<std::uint8_t>(n), layout.Font()));
      break;
    case 0x09:
      stop = true;
      break;
    case 0x0C:
      layout.Glyph(layout.Font(), kSecondPage + n);
      break;
    case 0x0D:
    case 0x12:
      layout.MoveToColumn(n);
      break;
    case 0x11:
      layout.Advance(n);
      break;
    case 0x13:
      layout.ReachColumn(n);
      break;
    case 0x14:
      layout.SetMinWidth(n);
      break;
    default:
      if (code == 0 || code > kLastDefinedCode) layout.Glyph(layout.Font(), code);
      break;
  }
  return next;
}

TextLayout EmeraldLayout(const GameFonts& fonts, const TextScreen& screen,
                         std::span<const std::uint8_t> bytes) {
  Layout layout(fonts, screen);
  bool stop = false;
  for (std::size_t i = 0; i < bytes.size() && !stop;) {
    const std::uint8_t b = bytes[i];
    const int next = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    if (b == kEnd || b == kWaitScroll || b == kWaitClear) break;
    if (b == kNewLine) {
      layout.NewLine();
      ++i;
    } else if (b == kPlaceholder) {
      i += 2;
    } else if (b == kExtraGlyph) {
      layout.Glyph(layout.Font(), kSecondPage + next);
      i += 2;
    } else if (b == kButtonIcon) {
      layout.Advance(ButtonIconWidth(static_cast<std::uint8_t>(next)));
      i += 2;
    } else if (b == kControl) {
      if (i + 1 >= bytes.size()) break;
      i = EmeraldControl(layout, fonts, bytes, i + 1, stop);
    } else {
      layout.Glyph(layout.Font(), b);
      ++i;
    }
  }
  return layout.Take();
}

// The widest of the letters A-Z and a-z, which a player's name is made of.
int WidestLetter(const GameFont& font) {
  int widest = 0;
  for (int id = 0xBB; id <= 0xEE; ++id) widest = std::max(widest, font.Width(id));
  return widest;
}

// The windows of these screens set no letter spacing of their own, so the table's widths hold.
TextLayout RubyLayout(const GameFonts& fonts, const TextScreen& screen,
                      std::span<const std::uint8_t> bytes) {
  Layout layout(fonts, screen);
  for (std::size_t i = 0; i < bytes.size();) {
    const std::uint8_t b = bytes[i];
    const int next = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    if (b == kEnd) break;
    if (b == kNewLine) {
      layout.NewLine();
      ++i;
    } else if (b == kWaitScroll || b == kWaitClear) {
      ++i;
    } else if (b == kPlaceholder) {
      if (next == 0x01) layout.Advance(kPlayerNameLength * WidestLetter(*layout.Font()));
      i += 2;
    } else if (b == kControl) {
      if (i + 1 >= bytes.size()) break;
      const std::uint8_t code = static_cast<std::uint8_t>(next);
      const int n = i + 2 < bytes.size() ? bytes[i + 2] : 0;
      if (code == 0x11) layout.Advance(n);
      if (code == 0x12) layout.MoveToColumn(n);
      if (code == 0x13) layout.ReachColumn(n);
      if (code == 0x0C) layout.Glyph(layout.Font(), n);
      i += 2 + static_cast<std::size_t>(FcParameterCount(code));
    } else {
      layout.Glyph(layout.Font(), b);
      ++i;
    }
  }
  return layout.Take();
}

}  // namespace

int FcParameterCount(std::uint8_t code) {
  switch (code) {
    case 0x04:
      return 3;
    case 0x0B:
    case 0x10:
      return 2;
    case 0x01:
    case 0x02:
    case 0x03:
    case 0x05:
    case 0x06:
    case 0x08:
    case 0x0C:
    case 0x0D:
    case 0x0E:
    case 0x11:
    case 0x12:
    case 0x13:
    case 0x14:
      return 1;
    default:
      return 0;
  }
}

TextLayout LayOutText(const GameFonts& fonts, const TextScreen& screen,
                      std::span<const std::uint8_t> bytes) {
  return fonts.family == FontFamily::RubySapphire ? RubyLayout(fonts, screen, bytes)
                                                  : EmeraldLayout(fonts, screen, bytes);
}

}  // namespace brastel
