#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TableTestSupport.h"
#include "image/ImageLayout.h"

namespace brastel::testing {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(BRASTEL_SPREADSHEET_FIXTURES) + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("no fixture " + name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const SupportedGame& Emerald() {
  return *FindSupportedGame("BPEE", 0);
}

// The bytes one table of every fixture gives the standard image: move 33 renamed "TACK,LE"
// with power 40, type Fire and the description A;B,"C; move 34 renamed SLAM, with power 55.
Bytes Expected() {
  const SupportedGame& game = Emerald();
  Bytes image = MakeStandardImage(game);
  const auto record = [&](int i) { return game.offsets.DataOffset + kBattleRecordSize * i; };
  image[record(32) + 1] = 40;
  image[record(32) + 2] = 10;
  image[record(33) + 1] = 55;
  // The game's character codes; the standard image fills a name slot with 0xFF after its text.
  const auto name = [&](int i, Bytes text) {
    text.resize(kNameSlotSize, 0xFF);
    std::copy(text.begin(), text.end(),
              image.begin() + game.offsets.NamesOffset + kNameSlotSize * i);
  };
  name(32, {0xCE, 0xBB, 0xBD, 0xC5, 0xB8, 0xC6, 0xBF});  // TACK,LE
  name(33, {0xCD, 0xC6, 0xBB, 0xC7});                    // SLAM
  // Move 33's description, DESC33, is the 33rd of the packed texts from 0x700000.
  std::size_t description = 0x700000;
  for (int i = 1; i < 33; ++i) description += 4 + std::to_string(i).size() + 1;
  const Bytes text{0xBB, 0x36, 0xBC, 0xB8, 0xB2, 0xBD, 0xFF};
  std::copy(text.begin(), text.end(), image.begin() + static_cast<long>(description));
  return image;
}

class SpreadsheetFormsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SpreadsheetFormsTest, ImportsIntoTheStandardImageByteForByte) {
  OpenImage rom(MakeStandardImage(Emerald()));
  const ImportOutcome outcome = rom.Import(Fixture(GetParam()));
  ASSERT_FALSE(outcome.refusal) << RefusalText(*outcome.refusal, InterfaceLanguage::English);
  EXPECT_EQ(outcome.MovesChanged(), 2);
  EXPECT_TRUE(rom.Now() == Expected());
}

INSTANTIATE_TEST_SUITE_P(LibreOffice, SpreadsheetFormsTest,
                         ::testing::Values("comma_lf.csv", "comma_crlf_bom_quoted.csv",
                                           "semicolon_crlf.csv", "semicolon_lf_bom_quoted.csv",
                                           "tab_lf_bom.csv", "tab_crlf_quoted.csv",
                                           "index_before.csv"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace brastel::testing
