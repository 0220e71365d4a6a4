// The file dialogs of File > Export Moves… and File > Import Moves…: what they offer, and the
// format a chosen name gives.

#include <gtest/gtest.h>

#include "../image/TempFile.h"
#include "WindowTestSupport.h"
#include "testing/StandardTestImage.h"

namespace brastel::testing {
namespace {

// Neither table dialog is handed a file name; the test reads only the requests the port recorded,
// and expects no message from either click.
TEST(TableDialogsTest, OfferCsvAndJsonInTheLanguageOfTheInterface) {
  TempDir dir;
  const std::string image = dir.File("image.gba");
  ASSERT_TRUE(WriteStandardTestImage(image, "BPEE", 0));
  Session session;
  session.Open(image);

  session.Main().ExportMoves1->UserClick();
  ASSERT_EQ(session.port.saveDialogs.size(), 1u);
  // Labels and patterns alternate between bars. Both CSV entries carry *.csv, so the extension
  // cannot tell the two separators apart.
  EXPECT_EQ(
      session.port.saveDialogs[0].filter,
      "Comma-separated values (*.csv)|*.csv|CSV, semicolon (*.csv)|*.csv|JSON (*.json)|*.json");
  EXPECT_EQ(session.port.saveDialogs[0].defaultExtension, "csv");

  // Switching after the image is open shows that the filter follows the language current at the
  // click.
  session.Main().Francais1->UserClick();
  session.Main().ImportMoves1->UserClick();
  ASSERT_EQ(session.port.fileDialogs.size(), 2u);  // the image's, then the table's
  // The literal is split because a hex escape takes every hex digit after it: the e of "es" would
  // join \xE9.
  EXPECT_EQ(session.port.fileDialogs[1].filter,
            "Valeurs s\xE9par\xE9"
            "es par des virgules (*.csv)|*.csv|JSON (*.json)|*.json");
  EXPECT_TRUE(session.TakeMessages().empty());
}

TEST(TableDialogsTest, ANameEndingInJsonExportsTheDumpAndAnyOtherNameCsv) {
  TempDir dir;
  const std::string image = dir.File("image.gba");
  ASSERT_TRUE(WriteStandardTestImage(image, "BPEE", 0));
  Session session;
  session.Open(image);
  // Case is ignored, and "json" without a dot is a bare name, so it gives CSV.
  for (const auto& [name, first] :
       {std::pair{"moves.JSON", '{'}, std::pair{"moves.json", '{'}, std::pair{"moves.csv", 'm'},
        std::pair{"moves", 'm'}, std::pair{"json", 'm'}}) {
    // Queued before the click, which takes it as the dialog's answer.
    session.port.files.push_back(dir.File(name));
    session.Main().ExportMoves1->UserClick();
    const Bytes written = ReadBytes(dir.File(name));
    ASSERT_FALSE(written.empty()) << name;
    EXPECT_EQ(written[0], first) << name;
    // One per pass, since TakeMessages below empties the list; the caption must be read before
    // that.
    ASSERT_EQ(session.port.shown.size(), 1u) << name;
    EXPECT_EQ(session.port.shown[0].caption, "Brastel") << "a result, not a warning";
    EXPECT_EQ(session.TakeMessages(),
              std::vector<std::string>{"The 354 moves and 48 contest effects were written to " +
                                       std::string(name) + "."});
  }
}

}  // namespace
}  // namespace brastel::testing
