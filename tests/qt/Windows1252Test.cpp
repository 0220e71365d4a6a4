#include <gtest/gtest.h>

#include "qt/QtUserPort.h"
#include "qt/Windows1252.h"

namespace brastel::qt {
namespace {

struct Pair {
  unsigned char byte;
  char16_t character;
};

// The ends of each range, the whole of the block Windows-1252 differs from Latin-1 in at
// its edges, and the five bytes it leaves undefined.
constexpr Pair kPairs[] = {
    {0x00, 0x0000}, {0x41, u'A'},   {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160},
    {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x92, 0x2019}, {0x99, 0x2122}, {0x9D, 0x009D},
    {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
};

TEST(Windows1252Test, EachByteIsItsCharacterBothWays) {
  for (const Pair& pair : kPairs) {
    const std::string byte(1, static_cast<char>(pair.byte));
    const QString character(QChar(pair.character));
    EXPECT_EQ(FromWindows1252(byte), character) << "byte " << int{pair.byte};
    EXPECT_EQ(ToWindows1252(character), byte) << "byte " << int{pair.byte};
  }
}

TEST(Windows1252Test, EveryByteStringSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
  EXPECT_EQ(FromWindows1252(all).size(), 256);
}

TEST(Windows1252Test, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
  // Greek omega, a CJK ideograph, and an emoji written as a surrogate pair.
  const QString typed = QStringLiteral("a\u03A9b\u4E2D") + QString::fromUcs4(U"\U0001F600") +
                        QStringLiteral("\u20AC");
  EXPECT_EQ(ToWindows1252(typed), "a?b??\x80");
}

TEST(QtFileFilterTest, DescriptionPatternPairsBecomeQtEntries) {
  EXPECT_EQ(QtFileFilter("Gameboy Advance Rom (*.gba)|*.gba|Any File (*.*)|*.*"),
            QStringLiteral("Gameboy Advance Rom (*.gba);;Any File (*.*)"));
  // The patterns of the entry win over what its description says, and ";" separates them.
  EXPECT_EQ(QtFileFilter("Images|*.gba;*.agb"), QStringLiteral("Images (*.gba *.agb)"));
}

TEST(QtFileFilterTest, AFilterGivesTheExtensionOfItsFirstPattern) {
  // The save dialog adds it to a name typed without one.
  EXPECT_EQ(FilterExtension(QStringLiteral("Comma-separated values (*.csv)")), u"csv");
  EXPECT_EQ(FilterExtension(QStringLiteral("JSON (*.json *.txt)")), u"json");
  EXPECT_EQ(FilterExtension(QStringLiteral("Any File (*.*)")), QString());
  EXPECT_EQ(FilterExtension(QStringLiteral("Any File (*)")), QString());
  EXPECT_EQ(FilterExtension(QStringLiteral("No patterns")), QString());
}

}  // namespace
}  // namespace brastel::qt
