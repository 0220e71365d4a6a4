// Long random sequences of what a user does, on images with random tables. After every step
// the file keeps its size and holds changes only where the step's operation may write; after
// every save a fresh editor shows the move exactly as the fields showed it at the click.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../image/TempFile.h"
#include "WindowTestSupport.h"
#include "image/ImageLayout.h"
#include "image/RomAccess.h"
#include "testing/StandardTestImage.h"
#include "text/TextUtilities.h"
#include "text/TokenString.h"
#include "vocabulary/GameVocabulary.h"
#include "vocabulary/InterfaceText.h"

namespace brastel::testing {
namespace {

struct PropertyCase {
  const char* code;
  int version;
  std::uint32_t seed;
  std::size_t size;
  int steps;
};

std::ostream& operator<<(std::ostream& out, const PropertyCase& c) {
  return out << c.code << '/' << c.version << " seed " << c.seed << " size " << c.size;
}

// What the numeric fields store and show again: the low byte of the number.
std::string StoredNumber(const std::string& text) {
  return std::to_string(forms::StrToInt(text) & 0xFF);
}
std::string StoredPriority(const std::string& text) {
  return std::to_string(static_cast<std::int8_t>(forms::StrToInt(text) & 0xFF));
}
std::string StoredTenths(const std::string& text) {
  return std::to_string(static_cast<std::uint8_t>((forms::StrToInt(text) & 0xFF) * 10) / 10);
}
// A list index stored and shown again. A byte the list has no name for is shown as the one
// item after the names, and kept while that item is selected, so it comes back as that item.
int StoredIndex(int index, int count) {
  return index >= 0 && index <= count ? index : -1;
}

class PropertyRun {
 public:
  explicit PropertyRun(const PropertyCase& c) : case_(c), random_(c.seed) {
    const SupportedGame* game = FindSupportedGame(c.code, static_cast<std::uint8_t>(c.version));
    offsets_ = game->offsets;
    known_ = MakeRandomImage(*game, random_, c.size);
    tablesEnd_ = TablesEnd(known_, offsets_);
    WriteBytes(path_, known_);
    for (const InterfaceLanguage language :
         {InterfaceLanguage::English, InterfaceLanguage::French}) {
      for (const TextId id :
           {TextId::CouldNotSave, TextId::OffsetMustBeHex, TextId::ChangeCaseQuestion,
            TextId::VersionsCompatibleText, TextId::PlaceHeader, TextId::PlaceGameTables,
            TextId::PlaceOtherBytes, TextId::PlacePastEnd}) {
        expectedMessages_.insert(InterfaceText(id, language));
      }
      expectedMessages_.insert(InterfaceText(TextId::Error, language) + ": GetTargetInt");
      expectedMessages_.insert(InterfaceText(TextId::Error, language) + ": GetTargetChar");
      expectedMessages_.insert(AboutText(language));
    }
    expectedMessages_.insert(PPWarningText);
  }

  void Run() {
    session_.Open(path_);
    ASSERT_EQ(session_.Main().MoveListBox->ItemCount(), kMoveCount);
    for (step_ = 0; step_ < case_.steps; ++step_) {
      Step();
      if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
      ASSERT_EQ(SizeOnDisk(path_), static_cast<std::int64_t>(case_.size)) << Where();
      ASSERT_FALSE(session_.Dialog().Visible()) << Where();
      CheckMessages();
      if (step_ % 64 == 63) ExpectChangesWithin({});
    }
    ExpectChangesWithin({});
  }

 private:
  std::string Where() const { return "step " + std::to_string(step_) + " (" + lastStep_ + ")"; }

  TMainForm& Main() { return session_.Main(); }
  const GameImage& Rom() { return session_.Rom(); }
  int Row() { return Main().MoveListBox->ItemIndex(); }
  std::uint32_t Below(std::uint32_t n) { return random_() % n; }

  void CheckMessages() {
    for (const forms::MessageBoxRequest& box : session_.port.shown) {
      const bool known = expectedMessages_.count(box.text) > 0 || IsEmptyFieldMessage(box.text) ||
                         IsOverwriteQuestion(box.text);
      EXPECT_TRUE(known) << "unexpected message '" << box.text << "' at " << Where();
    }
    messages_.insert(messages_.end(), session_.port.shown.begin(), session_.port.shown.end());
    session_.port.shown.clear();
  }

  bool Shown(TextId id) const {
    return std::any_of(messages_.begin(), messages_.end(), [&](const auto& box) {
      return box.text == InterfaceText(id, InterfaceLanguage::English) ||
             box.text == InterfaceText(id, InterfaceLanguage::French);
    });
  }
  // "The N bytes at this offset are not free space. ... Write anyway?", or its singular for
  // one byte, in either language.
  static bool IsOverwriteQuestion(const std::string& text) {
    for (const InterfaceLanguage language :
         {InterfaceLanguage::English, InterfaceLanguage::French}) {
      if (text == InterfaceText(TextId::OverwriteQuestionOne, language)) return true;
      const std::string pattern = InterfaceText(TextId::OverwriteQuestion, language, {"\x01"});
      const std::size_t hole = pattern.find('\x01');
      const std::string head = pattern.substr(0, hole);
      const std::string tail = pattern.substr(hole + 1);
      if (text.size() > head.size() + tail.size() && text.starts_with(head) &&
          text.ends_with(tail)) {
        return true;
      }
    }
    return false;
  }
  bool OverwriteAsked() const {
    return std::any_of(messages_.begin(), messages_.end(),
                       [](const auto& box) { return IsOverwriteQuestion(box.text); });
  }
  // "Power: enter a number from 0 to 255.", in either language.
  static bool IsEmptyFieldMessage(const std::string& text) {
    return text.find(": enter a number from ") != std::string::npos ||
           text.find(" : entrez un nombre de ") != std::string::npos;
  }

  // Save stopped at a number field left empty: nothing was written.
  bool ConversionErrorShown() const {
    return std::any_of(messages_.begin(), messages_.end(),
                       [](const auto& box) { return IsEmptyFieldMessage(box.text); });
  }

  // Since the last check, the file changed only inside the ranges; they become the new
  // known contents.
  void ExpectChangesWithin(const Ranges& allowed) {
    const Bytes now = ReadBytes(path_);
    for (const std::int64_t offset : Differences(known_, now)) {
      ASSERT_TRUE(Inside(allowed, offset))
          << "byte 0x" << ToHex(static_cast<std::uint32_t>(offset)) << " changed at " << Where();
    }
    known_ = now;
  }

  std::string RandomTyping() {
    static const char* const pieces[] = {"A", "b",    "z",   "0",  "7",    "9",    "-",
                                         " ", "[PK]", "[",   "]",  "[Lv]", "\xE9", "\xA7",
                                         "?", "12",   "300", "-5", "x",    "[MN",  "FF"};
    std::string text;
    for (std::uint32_t n = 1 + Below(6); n > 0; --n) {
      text += Below(20) == 0 ? std::string(1, static_cast<char>(Below(256)))
                             : pieces[Below(std::size(pieces))];
    }
    return text;
  }

  forms::TextControl& RandomField() {
    forms::TextControl* fields[] = {
        Main().NameEdit, Main().PowerEdit,          Main().AccuracyEdit,    Main().PriorityEdit,
        Main().PPEdit,   Main().EffectAccuracyEdit, Main().DescMemo,        Main().AppealEdit,
        Main().JamEdit,  Main().DescMemo,           Main().ContestDescMemo, Main().DescPointerEdit};
    return *fields[Below(std::size(fields))];
  }

  void Step() {
    const std::uint32_t op = Below(100);
    messages_.clear();
    if (op < 14) {
      const int row = static_cast<int>(Below(kMoveCount + 8)) - 2;
      lastStep_ = "select " + std::to_string(row);
      Main().MoveListBox->UserSelect(row);
    } else if (op < 34) {
      forms::TextControl& field = RandomField();
      const std::string text = RandomTyping();
      lastStep_ = "type into " + field.Name();
      field.UserType(text);
    } else if (op < 40) {
      forms::TextControl& field = RandomField();
      lastStep_ = "paste into " + field.Name();
      field.UserPaste(RandomTyping() + RandomTyping());
    } else if (op < 46) {
      forms::TextControl& field = RandomField();
      lastStep_ = "erase in " + field.Name();
      switch (Below(3)) {
        case 0:
          field.UserErase(1 + static_cast<int>(Below(8)), static_cast<int>(Below(4)));
          break;
        case 1:
          field.UserBackspace(1 + static_cast<int>(Below(3)));
          break;
        default:
          field.UserClear();
      }
    } else if (op < 56) {
      forms::ComboBox* boxes[] = {Main().TypeComboBox, Main().EffectComboBox, Main().TargetComboBox,
                                  Main().ContestDescComboBox, Main().ContestTypeComboBox};
      forms::ComboBox& box = *boxes[Below(std::size(boxes))];
      const int index =
          static_cast<int>(Below(static_cast<std::uint32_t>(box.ItemCount()) + 3)) - 1;
      lastStep_ = "pick " + box.Name() + " " + std::to_string(index);
      box.UserPick(index);
    } else if (op < 61) {
      forms::CheckBox* boxes[] = {Main().ContactCheckBox,      Main().ProtectCheckBox,
                                  Main().MagicCoatCheckBox,    Main().SnatchCheckBox,
                                  Main().BrightPowderCheckBox, Main().KingsRockCheckBox};
      forms::CheckBox& box = *boxes[Below(std::size(boxes))];
      lastStep_ = "check " + box.Name();
      box.UserSetChecked(Below(2) == 0);
    } else if (op < 75) {
      Save();
    } else if (op < 83) {
      Repoint();
    } else if (op < 87) {
      Macro();
    } else if (op < 91) {
      lastStep_ = "open";
      if (Below(4) == 0) {
        session_.port.files.push_back(std::nullopt);
        Main().Open1->UserClick();
      } else {
        session_.Open(path_);
      }
    } else if (op < 93) {
      lastStep_ = "close";
      Main().Close1->UserClick();
    } else if (op < 98) {
      lastStep_ = "language";
      (Below(2) == 0 ? Main().English1 : Main().Francais1)->UserClick();
    } else {
      lastStep_ = "help";
      (Below(2) == 0 ? Main().About1 : Main().VersionsCompatible1)->UserClick();
    }
  }

  void Save() {
    lastStep_ = "save";
    const int row = Row();
    if (row < 0 || !Main().Save1->Reachable()) {
      Main().Save1->UserClick();
      CheckMessages();
      ExpectChangesWithin({});
      return;
    }
    const ShownMove before = Capture(Main());
    const MoveClass move = Rom().Moves[static_cast<std::size_t>(row)];
    const int selected = before.contestDesc < kContestEffectCount ? before.contestDesc : -1;
    // A text shown as it is stored was not edited, and Save leaves its bytes alone.
    const MoveTexts edited{before.name != move.name, before.description != move.description};
    const Ranges allowed =
        SaveRanges(Rom(), row, selected, static_cast<std::int64_t>(case_.size), edited);
    // The answer, should Save ask before writing over another move's text.
    const bool agree = Below(2) == 0;
    session_.port.answers.push_back(agree ? forms::MessageAnswer::Yes : forms::MessageAnswer::No);
    if (Below(2) == 0) {
      Main().Save1->UserClick();
    } else {
      Main().UserShortcut(Main().Save1->shortcut);
    }
    session_.port.answers.clear();
    CheckMessages();
    ASSERT_FALSE(Shown(TextId::CouldNotSave)) << Where();
    if (OverwriteAsked() && !agree) {
      ExpectChangesWithin({});
      return;
    }
    // A description edited where a hostile pointer leads into the header or the tables.
    if (ConversionErrorShown() || Shown(TextId::PlaceHeader) || Shown(TextId::PlaceGameTables)) {
      ExpectChangesWithin({});
      return;
    }
    ExpectChangesWithin(allowed);
    // A description that lies over the tables changes with what a save writes into them
    // (its own records, or those of its contest effect): nothing to compare.
    const bool overTables = move.room >= 0 && move.descOffset < tablesEnd_;
    if (overTables) return;
    const ShownMove after = ShownAfterReopen(path_, row);
    ShownMove expected = before;
    expected.name = edited.name ? AsWrittenAndRead(before.name, kNameLength) : before.name;
    expected.type =
        StoredIndex(before.type, static_cast<int>(TypeNames[InterfaceLanguage::English].size()));
    expected.power = StoredNumber(before.power);
    expected.accuracy = StoredNumber(before.accuracy);
    expected.priority = StoredPriority(before.priority);
    expected.pp = StoredNumber(before.pp);
    expected.effectAccuracy = StoredNumber(before.effectAccuracy);
    expected.effect = StoredIndex(before.effect,
                                  static_cast<int>(EffectNames[InterfaceLanguage::English].size()));
    expected.description =
        edited.description ? AsWrittenAndRead(before.description, move.room) : before.description;
    // The figure counts characters of the text shown, which writing may shorten.
    if (expected.description != before.description) expected.charsLeft = after.charsLeft;
    if (offsets_.HasContestTables()) {
      expected.contestType =
          StoredIndex(before.contestType,
                      static_cast<int>(ContestTypeNames[InterfaceLanguage::English].size()));
      // Without one of the 48 effects selected, appeal and jam are neither saved nor shown.
      expected.appeal = before.contestDesc >= 0 ? StoredTenths(before.appeal) : "";
      expected.jam = before.contestDesc >= 0 ? StoredTenths(before.jam) : "";
    }
    // Contest descriptions are shown, never saved.
    expected.contestDescription = after.contestDescription;
    EXPECT_EQ(Describe(after), Describe(expected)) << Where();
  }

  void Repoint() {
    lastStep_ = "repoint";
    const int row = Row();
    Main().DescPointerRepointButton->UserClick();
    if (!session_.Dialog().Visible()) {
      ExpectChangesWithin({});
      return;
    }
    // The text shown before, which a repoint into free space where it fits carries along.
    const std::string shownText = Main().DescMemo->Text();
    forms::Edit& edit = *session_.Dialog().DescPointerEdit;
    edit.UserClear();
    std::string typed;
    switch (Below(6)) {
      case 0:
        typed = ToHex(kMaxOffset);
        break;
      case 1:
        typed = ToHex(static_cast<std::uint32_t>(case_.size + Below(0x100)));
        break;
      case 2:
        typed = Below(2) ? "xyz" : "";
        break;
      case 3:
        typed = "abc" + ToHex(Below(0x10));  // typed in small letters, shown in capitals
        break;
      default:
        typed = ToHex(kStandardDescriptionsStart + Below(0x8000));
    }
    edit.UserType(typed);
    Ranges allowed = row >= 0 ? PointerRanges(Rom(), row) : Ranges{};
    const std::int32_t offsetBefore =
        row >= 0 ? Rom().Moves[static_cast<std::size_t>(row)].descOffset : -1;
    const std::uint32_t finish = Below(4);
    // The answer, should OK ask before writing over bytes that are not free space.
    const bool agree = Below(2) == 0;
    session_.port.answers.push_back(agree ? forms::MessageAnswer::Yes : forms::MessageAnswer::No);
    if (finish == 0) {
      session_.Dialog().UserKey(forms::kKeyEscape);
    } else if (finish == 1) {
      session_.Dialog().CancelButton->UserClick();
    } else if (finish == 2) {
      session_.Dialog().UserKey(forms::kKeyEnter);
    } else {
      session_.Dialog().OKButton->UserClick();
    }
    session_.port.answers.clear();
    CheckMessages();
    ASSERT_FALSE(Shown(TextId::CouldNotSave)) << Where();
    const bool written = finish >= 2 && !Shown(TextId::OffsetMustBeHex) &&
                         !Shown(TextId::PlaceHeader) && !Shown(TextId::PlaceGameTables) &&
                         !Shown(TextId::PlacePastEnd) && (agree || !OverwriteAsked());
    if (session_.Dialog().Visible()) session_.Dialog().CancelButton->UserClick();
    const int length = static_cast<int>(shownText.size()) - BracketOverhead(shownText);
    const MoveClass& moved = Rom().Moves[static_cast<std::size_t>(std::max(row, 0))];
    // The text carried into an empty place that holds it is written there with the pointer:
    // its game bytes and terminator.
    const bool carried = written && moved.descOffset != offsetBefore && !shownText.empty() &&
                         moved.description == shownText;
    if (carried) allowed.push_back({moved.descOffset, moved.descOffset + length + 1});
    ExpectChangesWithin(written ? allowed : Ranges{});
    if (!written) return;
    // What the window shows of the description now is what a fresh open shows: the text
    // carried is in the file, not only in the field.
    const ShownMove now = Capture(Main());
    const ShownMove fresh = ShownAfterReopen(path_, row);
    EXPECT_EQ(now.descPointer, fresh.descPointer) << Where();
    EXPECT_EQ(now.description, fresh.description) << Where();
    EXPECT_EQ(now.charsLeft, fresh.charsLeft) << Where();
  }

  void Macro() {
    lastStep_ = "macro";
    const bool yes = Below(3) != 0;
    session_.port.answers.push_back(yes ? forms::MessageAnswer::Yes : forms::MessageAnswer::No);
    const int mode = static_cast<int>(Below(3));
    forms::MenuItem* items[] = {Main().Uppercase1, Main().TitleCase1, Main().Lowercase1};
    const bool reachable = items[mode]->Reachable();
    const std::vector<std::string> names = Main().MoveListBox->Items();
    items[mode]->UserClick();
    session_.port.answers.clear();
    CheckMessages();
    ASSERT_FALSE(Shown(TextId::CouldNotSave)) << Where();
    ExpectChangesWithin(yes && reachable ? NameRanges(Rom()) : Ranges{});
    if (!yes || !reachable) return;
    Session fresh;
    fresh.Open(path_);
    const std::vector<std::string>& reread = fresh.Main().MoveListBox->Items();
    ASSERT_EQ(reread.size(), names.size()) << Where();
    for (std::size_t k = 0; k < names.size(); ++k) {
      const std::string converted = mode == 0   ? UpperCaseText(names[k])
                                    : mode == 1 ? TitleCaseText(names[k])
                                                : LowerCaseText(names[k]);
      ASSERT_EQ(reread[k], AsWrittenAndRead(converted, kNameLength)) << "name " << k << Where();
    }
    EXPECT_EQ(Main().MoveListBox->Items(), reread) << Where();
  }

  PropertyCase case_;
  std::mt19937 random_;
  TempDir dir_;
  std::string path_ = dir_.File("image.gba");
  TableOffsets offsets_;
  Bytes known_;
  std::int64_t tablesEnd_ = 0;
  Session session_;
  std::set<std::string> expectedMessages_;
  std::vector<forms::MessageBoxRequest> messages_;
  int step_ = 0;
  std::string lastStep_;
};

class WindowPropertyTest : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(WindowPropertyTest, RandomUserSessionsWriteOnlyWhatEachOperationOwns) {
  PropertyRun run(GetParam());
  run.Run();
}

constexpr std::size_t kFull = kStandardImageSize;
// Cut inside the field of descriptions: some descriptions run into the end of the file and
// some pointers lead past it.
constexpr std::size_t kCut = kStandardDescriptionsStart + 0x6000;

INSTANTIATE_TEST_SUITE_P(Games, WindowPropertyTest,
                         ::testing::Values(PropertyCase{"BPEE", 0, 1, kFull, 350},
                                           PropertyCase{"AXVF", 1, 2, kCut, 500},
                                           PropertyCase{"BPRE", 1, 3, kFull, 400},
                                           PropertyCase{"BPGF", 0, 4, kCut, 400},
                                           PropertyCase{"AXPE", 0, 5, kCut, 400}));

}  // namespace
}  // namespace brastel::testing
