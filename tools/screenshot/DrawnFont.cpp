/*
 * Draws characters with Qt and writes them into a font image in place, as a width entry plus
 * pixels of value 1 for strokes and 2 for shadow. The buffer must already hold the areas the
 * FontPlace points at, since nothing here resizes it. Qt needs a running QGuiApplication for its
 * fonts.
 */
#include "screenshot/DrawnFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "qt/Windows1252.h"
#include "testing/FontFixture.h"
#include "text/CharTable.h"

namespace brastel::screenshot {

void WriteDrawnFont(std::vector<std::uint8_t>& image, const FontPlace& place, int pixelSize) {
  const int cell = CellWidth(place.format);
  const int bytes = GlyphBytes(place.format);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  for (int id = 0; id < place.glyphCount; ++id) {
    std::uint8_t* glyph = image.data() + place.glyphs + static_cast<std::size_t>(id) * bytes;
    // Only ink and shadow are set below, so old pixels must go first.
    std::fill(glyph, glyph + bytes, 0);
    const std::string_view token =
        id < kCharTableSize ? CharTable[static_cast<std::size_t>(id)] : "_";
    // A space is narrow; what has no character of its own is drawn as nothing, 6 wide.
    if (token.size() != 1 || token == "_") {
      image[place.widths + id] = static_cast<std::uint8_t>(id == 0 ? 3 : 6);
      continue;
    }
    const QString character = qt::FromWindows1252(std::string(token));
    // The extra column holds the shadow: an advance of 7 gives width 8, with ink in columns 0 to
    // 6.
    const int width = std::clamp(metrics.horizontalAdvance(character) + 1, 2, cell);
    image[place.widths + id] = static_cast<std::uint8_t>(width);
    QImage drawn(cell, 16, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent() + 1, character);
    painter.end();
    const auto ink = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < width - 1 && y < place.height &&
             qGray(drawn.pixel(x, y)) < 128;
    };
    for (int y = 0; y < place.height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (ink(x, y)) {
          // Ink is tested first so shadow never covers a stroke. Lone ink at (3,4) shades (4,4),
          // (3,5) and (4,5).
          SetGlyphPixel(glyph, place.format, x, y, 1);
        } else if (ink(x - 1, y) || ink(x, y - 1) || ink(x - 1, y - 1)) {
          SetGlyphPixel(glyph, place.format, x, y, 2);
        }
      }
    }
  }
}

}  // namespace brastel::screenshot
