/*
 * Lays a move's encoded bytes out for a screen and compares each line's reach, and the last line
 * used, with what the window holds. The MoveText overload repeats this for each screen of the font
 * family and joins the results in screen order. GameBytesOf turns the editor's text into the bytes
 * both checks take.
 */
#include "image/TextFit.h"

#include "image/TextLayout.h"
#include "text/TokenString.h"

namespace brastel {

int UsedLines(std::span<const int> lineWidths) {
  // An empty text still counts as one line. Widths 40, 0, 30, 0 give 3: the blank line in between
  // counts, the trailing one does not.
  int used = 1;
  for (std::size_t line = 0; line < lineWidths.size(); ++line) {
    if (lineWidths[line] > 0) used = static_cast<int>(line) + 1;
  }
  return used;
}

std::vector<FitProblem> CheckFit(const GameFonts& fonts, const TextScreen& screen,
                                 std::span<const std::uint8_t> bytes) {
  const TextLayout layout = LayOutText(fonts, screen, bytes);
  std::vector<FitProblem> problems;
  for (std::size_t line = 0; line < layout.lineWidths.size(); ++line) {
    const int width = layout.lineWidths[line];
    // Both sides are measured from the text's start x: in a 160-pixel window starting at 6, a line
    // of 154 fits and 155 does not.
    if (width > screen.Usable()) {
      problems.push_back(
          {screen.id, FitProblemKind::TooWide, static_cast<int>(line) + 1, width, screen.Usable()});
    }
  }
  const int lines = UsedLines(layout.lineWidths);
  if (lines > screen.lines) {
    problems.push_back({screen.id, FitProblemKind::TooManyLines, lines, lines, screen.lines});
  }
  return problems;
}

std::vector<FitProblem> CheckFit(const GameFonts& fonts, MoveText text,
                                 std::span<const std::uint8_t> bytes) {
  std::vector<FitProblem> problems;
  for (const TextScreen& screen : ScreensOf(fonts.family, text)) {
    const std::vector<FitProblem> found = CheckFit(fonts, screen, bytes);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}

std::vector<std::uint8_t> GameBytesOf(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size());
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t length = TokenLength(text, p);
    const std::uint8_t b = EncodeToken(text.substr(p, length));
    if (b == Terminator) break;
    bytes.push_back(b);
    p += length;
  }
  return bytes;
}

}  // namespace brastel
