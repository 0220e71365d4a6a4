// Putting back what a write replaced: a range the disk refuses does not keep the others from
// going back, and the answer is true only once every byte is on the disk.

#include <gtest/gtest.h>

#include <ostream>

#include "document/OldBytesPutBack.h"
#include "document/WritePlan.h"
#include "testing/FaultInjectingFiles.h"
#include "testing/MemoryFiles.h"

namespace brastel::testing {
namespace {

constexpr const char* kPath = "image.gba";

struct PutBackCase {
  const char* what;
  WriteFaultPlan fault;
  bool answer;
  MemoryFiles::Bytes held;

  friend void PrintTo(const PutBackCase& c, std::ostream* out) { *out << c.what; }
};

class OldBytesPutBackTest : public ::testing::TestWithParam<PutBackCase> {};

TEST_P(OldBytesPutBackTest, PutsBackWhatItCanAndSaysWhetherAllOfItLanded) {
  MemoryFiles memory;
  memory.Put(kPath, {9, 9, 9, 9, 9, 9});
  FaultInjectingFiles files(memory);
  files.plan = GetParam().fault;
  const WritePlan plan{{.offset = 1, .before = {1, 2}, .after = {9, 9}},
                       {.offset = 4, .before = {4, 5}, .after = {9, 9}}};
  const std::unique_ptr<ByteSource> file = files.Open(kPath, FileAccess::ReadWrite);
  ASSERT_NE(file, nullptr);

  EXPECT_EQ(PutBackOldBytes(*file, plan), GetParam().answer);
  EXPECT_EQ(*memory.Find(kPath), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OldBytesPutBackTest,
    ::testing::Values(
        PutBackCase{"AllLands", {}, true, {9, 1, 2, 9, 4, 5}},
        PutBackCase{
            "FirstRangeRefused", {.failAtByte = 1, .failingBytes = 2}, false, {9, 9, 9, 9, 4, 5}},
        PutBackCase{"SyncFails", {.failSync = true}, false, {9, 1, 2, 9, 4, 5}},
        PutBackCase{"CloseLosesBytes", {.failClose = true}, false, {9, 1, 2, 9, 4, 5}}),
    [](const ::testing::TestParamInfo<PutBackCase>& info) { return info.param.what; });

}  // namespace
}  // namespace brastel::testing
