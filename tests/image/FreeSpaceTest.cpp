#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "image/FreeSpace.h"
#include "image/MemoryFiles.h"

namespace brastel {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct FfRun {
  std::uint32_t at;
  std::uint32_t length;
};

Bytes WithRuns(std::size_t size, const std::vector<FfRun>& runs) {
  Bytes bytes(size, 0x00);
  for (const FfRun& run : runs) {
    std::fill_n(bytes.begin() + run.at, std::min<std::size_t>(run.length, size - run.at), 0xFF);
  }
  return bytes;
}

// The search as its definition reads, offset by offset: the lowest p >= lowest, a multiple
// of 4, with [p - 16, p + length + 16) all 0xFF inside the file and below 0x1000000; after
// the run that holds `after` when given.
class Definition {
 public:
  explicit Definition(const Bytes& file)
      : stop_(std::min<std::size_t>(file.size(), 0x1000000)), nextNotFf_(stop_ + 1, stop_) {
    for (std::size_t i = stop_; i-- > 0;) nextNotFf_[i] = file[i] == 0xFF ? nextNotFf_[i + 1] : i;
  }

  std::optional<std::uint32_t> Find(const FreeSpaceQuery& query) const {
    std::size_t lowest = query.lowest;
    if (query.after) {
      lowest = std::max(lowest, nextNotFf_[std::min<std::size_t>(*query.after, stop_)]);
    }
    for (std::size_t p = (lowest + 3) / 4 * 4; p + query.length + 16 <= stop_; p += 4) {
      if (p >= 16 && nextNotFf_[p - 16] >= p + query.length + 16) {
        return static_cast<std::uint32_t>(p);
      }
    }
    return std::nullopt;
  }

 private:
  std::size_t stop_;
  // The first index at or after i whose byte is not 0xFF (stop_ when none).
  std::vector<std::size_t> nextNotFf_;
};

std::optional<std::uint32_t> Find(const Bytes& file, const FreeSpaceQuery& query) {
  MemoryFiles files;
  files.Put("image.gba", file);
  RomInStream in;
  EXPECT_TRUE(in.Open("image.gba", files));
  return FindFreeSpace(in, query);
}

FreeSpaceQuery Query(std::uint32_t lowest, std::uint32_t length,
                     std::optional<std::uint32_t> after = std::nullopt) {
  FreeSpaceQuery query;
  query.lowest = lowest;
  query.length = length;
  query.after = after;
  return query;
}

TEST(FindFreeSpaceTest, RunsOfKnownLengths) {
  struct Case {
    const char* what;
    std::vector<FfRun> runs;
    FreeSpaceQuery query;
    std::optional<std::uint32_t> place;
  };
  constexpr std::size_t kSize = 0x30000;
  const Case cases[] = {
      {"shorter than the text", {{0x1000, 5}}, Query(0, 6), std::nullopt},
      {"the text fits, not the margins", {{0x1000, 37}}, Query(0, 6), std::nullopt},
      {"margins and text exactly", {{0x1000, 38}}, Query(0, 6), 0x1010},
      {"exact length, but the place would not be a multiple of 4",
       {{0x1001, 38}},
       Query(0, 6),
       std::nullopt},
      {"three bytes more make up for the alignment", {{0x1001, 41}}, Query(0, 6), 0x1014},
      {"the first of the runs that fit",
       {{0x1000, 37}, {0x2000, 60}, {0x3000, 60}},
       Query(0, 6),
       0x2010},
      {"a run below the lowest offset is not taken",
       {{0x1000, 0x100}, {0x3000, 60}},
       Query(0x1100, 6),
       0x3010},
      {"the lowest offset inside a run", {{0x1000, 0x100}}, Query(0x1051, 6), 0x1054},
      {"the margin may lie below the lowest offset", {{0x1000, 0x100}}, Query(0x1004, 6), 0x1010},
      {"a run across a block boundary", {{0xFFF3, 0x40}}, Query(0, 6), 0x10004},
      {"a run across two block boundaries", {{0xFFF0, 0x10020}}, Query(0, 0x10000), 0x10000},
      {"a run that lasts to the end of the file", {{kSize - 40, 40}}, Query(0, 8), kSize - 24},
      {"one byte too long for the end of the file", {{kSize - 40, 40}}, Query(0, 9), std::nullopt},
      {"at the start of the file", {{0, 38}}, Query(0, 6), 16},
      {"nothing but zeros", {}, Query(0, 1), std::nullopt},
      {"a long text", {{0x4000, 0x1020}}, Query(0, 0x1000), 0x4010},
      {"the lowest offset past the end", {{0x1000, 60}}, Query(kSize + 5, 6), std::nullopt},
  };
  for (const Case& c : cases) {
    const Bytes file = WithRuns(kSize, c.runs);
    EXPECT_EQ(Find(file, c.query), c.place) << c.what;
    EXPECT_EQ(Definition(file).Find(c.query), c.place) << c.what;
  }
}

TEST(FindFreeSpaceTest, EachSearchAgainTakesTheNextRun) {
  const Bytes file =
      WithRuns(0x30000, {{0x1000, 0x200}, {0x1300, 20}, {0x1400, 60}, {0x1F001, 50}});
  std::vector<std::uint32_t> places;
  std::optional<std::uint32_t> after;
  while (const auto place = Find(file, Query(0x800, 6, after))) {
    places.push_back(*place);
    after = place;
    ASSERT_LT(places.size(), 10u);
  }
  EXPECT_EQ(places, (std::vector<std::uint32_t>{0x1010, 0x1410, 0x1F014}));
  // A last find whose byte is no longer 0xFF: the search goes on after it.
  Bytes changed = file;
  changed[0x1010] = 0x00;
  EXPECT_EQ(Find(changed, Query(0x800, 6, 0x1010)), 0x1024u);
}

// Offsets above 0xFFFFFF cannot be held by the three bytes of a pointer.
TEST(FindFreeSpaceTest, NoPlaceReachesPastTheLastTwentyFourBitOffset) {
  const Bytes file = WithRuns(0x1100000, {{0xFFFF00, 0x100100}});
  EXPECT_EQ(Find(file, Query(0, 0xE0)), 0xFFFF10u);
  EXPECT_EQ(Find(file, Query(0, 0xE1)), std::nullopt);
  EXPECT_EQ(Find(file, Query(0xFFFF10, 0xE0, 0xFFFF10)), std::nullopt);
}

// Random images with runs of every length around what the search needs, in and across
// blocks: the blockwise search finds what the definition finds, search after search.
TEST(FindFreeSpaceTest, AgreesWithTheDefinitionOnRandomImages) {
  std::mt19937 random(20261215);
  for (int round = 0; round < 60; ++round) {
    const std::size_t size = 0x100 + random() % 0x38000;
    Bytes file(size);
    for (auto& b : file) b = random() % 4 == 0 ? 0xFF : static_cast<std::uint8_t>(random());
    const std::uint32_t length = 1 + random() % 80;
    for (int k = random() % 40; k > 0; --k) {
      const std::size_t at = random() % size;
      const std::size_t run = length + 20 + random() % 40;
      std::fill_n(file.begin() + at, std::min(run, size - at), 0xFF);
    }
    const Definition definition(file);
    FreeSpaceQuery query = Query(static_cast<std::uint32_t>(random() % (size / 2 + 1)), length);
    for (int search = 0; search < 50; ++search) {
      const auto expected = definition.Find(query);
      ASSERT_EQ(Find(file, query), expected) << "round " << round << " search " << search;
      if (!expected) break;
      query.after = expected;
    }
  }
}

}  // namespace
}  // namespace brastel
