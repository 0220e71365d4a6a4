// Every write operation of the window, failing at every point a write can fail: the user is
// told, memory and display follow what the file holds, and no byte beyond the operation's
// own changes.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "../image/TempFile.h"
#include "WindowTestSupport.h"
#include "document/WriteReportText.h"
#include "image/ImageLayout.h"
#include "image/ImageLoading.h"
#include "testing/StandardTestImage.h"
#include "text/TextUtilities.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {
// Readable failures for the record comparisons below.
void PrintTo(const MoveClass& m, std::ostream* out) {
  *out << "name '" << m.name << "' description '" << m.description << "' at 0x" << std::hex
       << m.descOffset << std::dec << " room " << m.room << " battle " << int{m.effect} << ' '
       << int{m.power} << ' ' << int{m.type} << ' ' << int{m.accuracy} << ' ' << int{m.pp} << ' '
       << int{m.effectAccuracy} << ' ' << int{m.target} << ' ' << int{m.priority} << ' '
       << int{m.flags.Value()} << " contest " << int{m.contestEffect} << ' ' << int{m.contestType};
}
void PrintTo(const ContestClass& c, std::ostream* out) {
  *out << "'" << c.description << "' appeal " << int{c.appeal} << " jam " << int{c.jam};
}
}  // namespace brastel

namespace brastel::testing {
namespace {

enum class Operation { Save, Repoint, Uppercase, TitleCase, Lowercase, Import };
// A failure from a byte on is a full disk: the putting back fails too. MiddleByteOnce is a
// disk that refuses one write and takes the next, so the putting back works.
enum class FailurePoint {
  Open,
  FirstByte,
  SecondByte,
  MiddleByte,
  MiddleByteOnce,
  LastByte,
  Close
};

const char* Name(Operation op) {
  switch (op) {
    case Operation::Save:
      return "Save";
    case Operation::Repoint:
      return "Repoint";
    case Operation::Uppercase:
      return "Uppercase";
    case Operation::TitleCase:
      return "TitleCase";
    case Operation::Lowercase:
      return "Lowercase";
    case Operation::Import:
      return "Import";
  }
  return "";
}

const char* Name(FailurePoint point) {
  switch (point) {
    case FailurePoint::Open:
      return "Open";
    case FailurePoint::FirstByte:
      return "FirstByte";
    case FailurePoint::SecondByte:
      return "SecondByte";
    case FailurePoint::MiddleByte:
      return "MiddleByte";
    case FailurePoint::MiddleByteOnce:
      return "MiddleByteOnce";
    case FailurePoint::LastByte:
      return "LastByte";
    case FailurePoint::Close:
      return "Close";
  }
  return "";
}

using FaultCase = std::tuple<const char*, Operation, FailurePoint>;

class WriteFaultTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    const auto& [code, op, point] = GetParam();
    const SupportedGame* game = FindSupportedGame(code, 0);
    ASSERT_NE(game, nullptr);
    std::mt19937 random(7);
    WriteBytes(path, MakeRandomImage(*game, random, kStandardImageSize));
    session.Open(path);
    ASSERT_EQ(session.Main().MoveListBox->ItemCount(), kMoveCount);
    // A move whose description lies in the field of texts, with room to spare and one of the
    // 48 contest effects: every part of a save is written.
    for (row = 0; row < kMoveCount; ++row) {
      const MoveClass& move = session.Rom().Moves[static_cast<std::size_t>(row)];
      if (move.descOffset >= static_cast<std::int32_t>(kStandardDescriptionsStart) &&
          move.room >= 12 && move.contestEffect < kContestEffectCount &&
          GetTargetInt(move.target) != kTargetError) {
        break;
      }
    }
    ASSERT_LT(row, kMoveCount);
    session.Main().MoveListBox->UserSelect(row);
    session.TakeMessages();
    before = ReadBytes(path);
  }

  TMainForm& Main() { return session.Main(); }

  // Changes every field, so that a save has something to write everywhere it writes.
  void EditEveryField() {
    TMainForm& form = Main();
    form.NameEdit->UserClear();
    form.NameEdit->UserType("NEW[PK]NAME");
    form.TypeComboBox->UserPick(5);
    for (forms::Edit* edit : {form.PowerEdit, form.AccuracyEdit, form.PPEdit,
                              form.EffectAccuracyEdit, form.PriorityEdit}) {
      edit->UserClear();
      edit->UserType("9");
    }
    form.EffectComboBox->UserPick(7);
    form.TargetComboBox->UserPick(2);
    form.ContactCheckBox->UserSetChecked(!form.ContactCheckBox->Checked());
    form.KingsRockCheckBox->UserSetChecked(!form.KingsRockCheckBox->Checked());
    form.DescMemo->UserClear();
    form.DescMemo->UserType("HI");
    if (form.ContestDescComboBox->Enabled()) {
      const int effect = form.ContestDescComboBox->ItemIndex();
      form.ContestDescComboBox->UserPick((effect + 1) % kContestEffectCount);
      form.ContestTypeComboBox->UserPick(3);
      form.AppealEdit->UserClear();
      form.AppealEdit->UserType("7");
      form.JamEdit->UserClear();
      form.JamEdit->UserType("3");
    }
  }

  // Runs the operation with the fault planned; returns the bytes it may change.
  Ranges RunFailing(Operation op, FailurePoint point) {
    TMainForm& form = Main();
    const GameImage& rom = session.Rom();
    Ranges owned;
    if (op == Operation::Save) {
      EditEveryField();
      const int selected = form.ContestDescComboBox->ItemIndex();
      owned = SaveRanges(rom, row, selected, kStandardImageSize);
    } else if (op == Operation::Repoint) {
      owned = PointerRanges(rom, row);
    } else if (op == Operation::Import) {
      // Three moves, each with a new name and a new power: their name slots and battle bytes.
      std::string table = "index,name,power\r\n";
      for (const int i : {row, (row + 1) % kMoveCount, (row + 7) % kMoveCount}) {
        const MoveClass& move = rom.Moves[static_cast<std::size_t>(i)];
        table += std::to_string(i) + ",IMPORTED," + std::to_string((move.power + 1) % 256) + "\r\n";
        for (const auto& range :
             SaveRanges(rom, i, -1, kStandardImageSize, MoveTexts{true, false})) {
          owned.push_back(range);
        }
      }
      WriteBytes(tablePath, Bytes(table.begin(), table.end()));
    } else {
      owned = NameRanges(rom);
    }

    // A first try on a file that cannot be opened for writing tells how many bytes the
    // operation puts, so that the failures below fall where they are meant to.
    WriteFaultPlan plan;
    plan.failOpen = true;
    if (point != FailurePoint::Open) {
      session.files.plan = plan;
      Run(op);
      session.TakeMessages();
      plan = {};
    }
    const std::int64_t puts = session.editor->state.Document.LastWrite().bytesPlanned;
    switch (point) {
      case FailurePoint::Open:
        break;
      case FailurePoint::FirstByte:
        plan.failAtByte = 1;
        break;
      case FailurePoint::SecondByte:
        plan.failAtByte = 2;
        break;
      case FailurePoint::MiddleByte:
        plan.failAtByte = puts / 2 + 1;
        break;
      case FailurePoint::MiddleByteOnce:
        plan.failAtByte = puts / 2 + 1;
        plan.failingBytes = 1;
        break;
      case FailurePoint::LastByte:
        plan.failAtByte = puts;
        break;
      case FailurePoint::Close:
        plan.failClose = true;
        break;
    }
    session.files.plan = plan;
    shownAtClick = Capture(form);
    Run(op);
    session.files.plan = {};
    return owned;
  }

  void Run(Operation op) {
    TMainForm& form = Main();
    const GameImage& rom = session.Rom();
    switch (op) {
      case Operation::Save:
        form.Save1->UserClick();
        break;
      case Operation::Repoint:
        form.DescPointerRepointButton->UserClick();
        session.Dialog().DescPointerEdit->UserClear();
        // Another move's description, so that the text and room change too.
        session.Dialog().DescPointerEdit->UserType(
            ToHex(static_cast<std::uint32_t>(rom.Moves[(row + 1) % kMoveCount].descOffset)));
        session.Dialog().OKButton->UserClick();
        if (session.Dialog().Visible()) session.Dialog().CancelButton->UserClick();
        break;
      case Operation::Import:
        session.port.files.push_back(tablePath);
        session.port.answers.push_back(forms::MessageAnswer::Yes);
        form.ImportMoves1->UserClick();
        break;
      default:
        session.port.answers.push_back(forms::MessageAnswer::Yes);
        (op == Operation::Uppercase   ? form.Uppercase1
         : op == Operation::TitleCase ? form.TitleCase1
                                      : form.Lowercase1)
            ->UserClick();
    }
  }

  TempDir dir;
  std::string path = dir.File("image.gba");
  std::string tablePath = dir.File("table.csv");
  Session session;
  int row = 0;
  Bytes before;
  ShownMove shownAtClick;
};

// Boxes the display of a move may show besides the one about the failed write.
bool ShownWhileDisplaying(const std::string& text) {
  return text == PPWarningText ||
         text == InterfaceText(TextId::ChangeCaseQuestion, InterfaceLanguage::English) ||
         text == InterfaceText(TextId::ImportQuestion, InterfaceLanguage::English,
                               {"3 moves", "0 contest effects"}) ||
         text == InterfaceText(TextId::Error, InterfaceLanguage::English) + ": GetTargetInt";
}

TEST_P(WriteFaultTest, TheUserIsToldAndTheEditorShowsWhatTheFileHolds) {
  const auto& [code, op, point] = GetParam();
  const Ranges owned = RunFailing(op, point);

  const Bytes after = ReadBytes(path);
  ASSERT_EQ(after.size(), before.size());
  const std::vector<std::int64_t> changed = Differences(before, after);
  // Nothing opened: could not be saved. The file as it was (put back, or never reached):
  // nothing was changed. Some byte differs: what the file holds.
  const bool nothingChanged = point != FailurePoint::Open && changed.empty();
  const std::string told = InterfaceText(point == FailurePoint::Open ? TextId::CouldNotSave
                                         : nothingChanged ? TextId::CouldNotSaveNothingChanged
                                                          : TextId::CouldNotSaveCompletely,
                                         InterfaceLanguage::English);
  const bool toldWhole = point == FailurePoint::Open || nothingChanged;
  // A box that fits the screen: the parts past the first few are counted in the text and
  // listed, one line each, under Show Details.
  const std::size_t parts = session.editor->state.Document.LastWrite().landing.size();
  for (const forms::MessageBoxRequest& box : session.port.shown) {
    if (toldWhole || !box.text.starts_with(told + " ")) continue;
    const bool counted = box.text.find("more parts: see Show Details.") != std::string::npos;
    EXPECT_EQ(counted, parts > kPartsNamed) << box.text;
    EXPECT_EQ(
        box.details.empty() ? 0 : std::count(box.details.begin(), box.details.end(), '\n') + 1,
        parts > kPartsNamed ? static_cast<std::ptrdiff_t>(parts) : 0);
    EXPECT_LT(box.text.size(), 600u);
  }
  std::vector<std::string> messages = session.TakeMessages();
  EXPECT_EQ(std::erase_if(messages,
                          [&](const std::string& text) {
                            return toldWhole ? text == told : text.starts_with(told + " ");
                          }),
            1u);
  for (const std::string& text : messages) EXPECT_TRUE(ShownWhileDisplaying(text)) << text;

  for (const std::int64_t offset : changed) {
    ASSERT_TRUE(Inside(owned, offset)) << "byte 0x" << ToHex(static_cast<std::uint32_t>(offset));
  }
  if (point == FailurePoint::Open || point == FailurePoint::FirstByte ||
      point == FailurePoint::MiddleByteOnce) {
    EXPECT_TRUE(changed.empty()) << changed.size() << " bytes changed";
  }

  // Memory: every record as a fresh opening of the file loads it.
  auto fresh = std::make_unique<GameImage>();
  ASSERT_NE(OpenImage(*fresh, path).game, nullptr);
  const GameImage& rom = session.Rom();
  for (int i = 0; i < kMoveCount; ++i) {
    EXPECT_EQ(rom.Moves[i], fresh->Moves[i]) << "move " << i;
  }
  for (int e = 0; e < kContestEffectCount; ++e) {
    EXPECT_EQ(rom.ContestEffects[e], fresh->ContestEffects[e]) << "contest effect " << e;
  }
  // Display: the list and the fields as a fresh editor shows them.
  Session reopened;
  reopened.Open(path);
  reopened.Main().MoveListBox->UserSelect(row);
  EXPECT_EQ(Main().MoveListBox->Items(), reopened.Main().MoveListBox->Items());
  if (op == Operation::Save && WroteNothing(session.editor->state.Document.LastWrite().outcome)) {
    // Nothing was written: the edits stay in the fields, to be saved once the file can be.
    EXPECT_EQ(Describe(Capture(Main())), Describe(shownAtClick));
  } else {
    EXPECT_EQ(Describe(Capture(Main())), Describe(Capture(reopened.Main())));
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWriteAndFailure, WriteFaultTest,
    ::testing::Combine(::testing::Values("BPEE", "BPRE"),
                       ::testing::Values(Operation::Save, Operation::Repoint, Operation::Uppercase,
                                         Operation::TitleCase, Operation::Lowercase,
                                         Operation::Import),
                       ::testing::Values(FailurePoint::Open, FailurePoint::FirstByte,
                                         FailurePoint::SecondByte, FailurePoint::MiddleByte,
                                         FailurePoint::MiddleByteOnce, FailurePoint::LastByte,
                                         FailurePoint::Close)),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
      return std::string(std::get<0>(info.param)) + "_" + Name(std::get<1>(info.param)) + "_" +
             Name(std::get<2>(info.param));
    });

}  // namespace
}  // namespace brastel::testing
