#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "image/FreeSpace.h"
#include "testing/MemoryFiles.h"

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

// A row whose map makes every offset a pointer can hold free, so that only the bytes decide.
constexpr ByteRange kEverything[] = {{0, 0x1000000}};

SupportedGame Mapped(std::span<const ByteRange> regions) {
  return {"TEST", 0, "Test", {}, regions};
}

const SupportedGame kAllMapped = Mapped(kEverything);
const SupportedGame kUnmapped = Mapped({});

// The search as its definition reads, offset by offset: the lowest p >= lowest, a multiple
// of 4, with [p - 16, p + length + 16) all 0xFF inside the file, below 0x1000000 and inside
// one of the game's free regions, or, without a map, inside a run of 0xFF of at least 16 KiB;
// after the run that holds `after` when given (the part of it in the region that holds
// `after`).
class Definition {
 public:
  explicit Definition(const Bytes& file)
      : stop_(std::min<std::size_t>(file.size(), 0x1000000)),
        nextNotFf_(stop_ + 1, stop_),
        runStart_(stop_ + 1, 0) {
    for (std::size_t i = stop_; i-- > 0;) nextNotFf_[i] = file[i] == 0xFF ? nextNotFf_[i + 1] : i;
    for (std::size_t i = 0; i < stop_; ++i) {
      runStart_[i] = file[i] != 0xFF ? i + 1 : (i == 0 ? 0 : runStart_[i - 1]);
    }
  }

  std::optional<std::uint32_t> Find(const SupportedGame& game, const FreeSpaceQuery& query) const {
    std::size_t lowest = query.lowest;
    if (query.after) {
      std::size_t end = nextNotFf_[std::min<std::size_t>(*query.after, stop_)];
      for (const ByteRange& r : game.freeRegions) {
        if (r.Holds(*query.after)) end = std::min<std::size_t>(end, r.end);
      }
      lowest = std::max(lowest, end);
    }
    for (std::size_t p = (lowest + 3) / 4 * 4; p + query.length + 16 <= stop_; p += 4) {
      if (p >= 16 && Free(game, p - 16, p + query.length + 16)) {
        return static_cast<std::uint32_t>(p);
      }
    }
    return std::nullopt;
  }

  // [begin, end) is all 0xFF and in the game's free space.
  bool Free(const SupportedGame& game, std::size_t begin, std::size_t end) const {
    if (begin >= end || end > stop_ || nextNotFf_[begin] < end) return false;
    if (game.freeRegions.empty()) return nextNotFf_[begin] - runStart_[begin] >= 0x4000;
    return std::any_of(game.freeRegions.begin(), game.freeRegions.end(),
                       [&](const ByteRange& r) { return r.begin <= begin && end <= r.end; });
  }

 private:
  std::size_t stop_;
  // The first index at or after i whose byte is not 0xFF (stop_ when none).
  std::vector<std::size_t> nextNotFf_;
  // The first index of the run of 0xFF that holds i.
  std::vector<std::size_t> runStart_;
};

struct InMemory {
  explicit InMemory(const Bytes& file) {
    files.Put("image.gba", file);
    EXPECT_TRUE(in.Open("image.gba", files));
  }
  MemoryFiles files;
  RomInStream in;
};

std::optional<std::uint32_t> Find(const Bytes& file, const FreeSpaceQuery& query,
                                  const SupportedGame& game = kAllMapped) {
  InMemory image(file);
  return FindFreeSpace(image.in, game, query);
}

bool Free(const Bytes& file, const SupportedGame& game, ByteRange range) {
  InMemory image(file);
  return LiesInFreeSpace(image.in, game, range);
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
    EXPECT_EQ(Definition(file).Find(kAllMapped, c.query), c.place) << c.what;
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

// The header, the tables and the descriptions are data whatever bytes they hold: a run of 0xFF
// ends at them, so that a place and its margins lie beside them, never on them.
TEST(FindFreeSpaceTest, TakenBytesEndARunOfFf) {
  const Bytes file = WithRuns(0x30000, {{0x1000, 0x200}, {0x10000, 0x8000}});
  const auto taking = [](FreeSpaceQuery query, std::vector<ByteRange> taken) {
    query.taken = std::move(taken);
    return query;
  };
  struct Case {
    const char* what;
    FreeSpaceQuery query;
    const SupportedGame& game;
    std::optional<std::uint32_t> place;
  };
  const Case cases[] = {
      {"the start of a run taken", taking(Query(0, 6), {{0x1000, 0x1100}}), kAllMapped, 0x1110},
      {"room below a taken range", taking(Query(0, 6), {{0x1080, 0x1090}}), kAllMapped, 0x1010},
      {"too little room below it, the margin included", taking(Query(0, 6), {{0x1020, 0x1030}}),
       kAllMapped, 0x1040},
      {"the next run begins past a taken range", taking(Query(0, 6, 0x1010), {{0x1080, 0x1090}}),
       kAllMapped, 0x10A0},
      {"the long run of a game without a map, whole", Query(0x2000, 6), kUnmapped, 0x10010},
      {"split in two shorter than a long run", taking(Query(0x2000, 6), {{0x13FF0, 0x14010}}),
       kUnmapped, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Find(file, c.query, c.game), c.place) << c.what;
  }
}

// Offsets above 0xFFFFFF cannot be held by the three bytes of a pointer.
TEST(FindFreeSpaceTest, NoPlaceReachesPastTheLastTwentyFourBitOffset) {
  const Bytes file = WithRuns(0x1100000, {{0xFFFF00, 0x100100}});
  EXPECT_EQ(Find(file, Query(0, 0xE0)), 0xFFFF10u);
  EXPECT_EQ(Find(file, Query(0, 0xE1)), std::nullopt);
  EXPECT_EQ(Find(file, Query(0xFFFF10, 0xE0, 0xFFFF10)), std::nullopt);
}

// Places come only from the game's map, margins included, whatever 0xFF lies elsewhere.
TEST(FindFreeSpaceTest, OnlyInsideTheFreeRegionsOfAMappedGame) {
  constexpr ByteRange kRegions[] = {{0x2000, 0x3000}, {0x8000, 0x20000}};
  const SupportedGame game = Mapped(kRegions);
  struct Case {
    const char* what;
    std::vector<FfRun> runs;
    FreeSpaceQuery query;
    std::optional<std::uint32_t> place;
  };
  const Case cases[] = {
      {"a run below the regions", {{0x1000, 0x100}}, Query(0, 6), std::nullopt},
      {"a run between the regions", {{0x4000, 0x1000}}, Query(0, 6), std::nullopt},
      {"a run inside the first region", {{0x2100, 60}}, Query(0, 6), 0x2110},
      {"a run over the start of a region: the margin lies inside it",
       {{0x1F00, 0x200}},
       Query(0, 6),
       0x2010},
      {"a run over the end of a region: the margin lies inside it",
       {{0x2FD0, 0x100}, {0x9000, 60}},
       Query(0, 6),
       0x2FE0},
      {"the longest text at the end of a region",
       {{0x2FD0, 0x100}, {0x9000, 60}},
       Query(0, 0x10),
       0x2FE0},
      {"one byte longer", {{0x2FD0, 0x100}, {0x9000, 60}}, Query(0, 0x11), 0x9010},
      {"a run across both regions gives the first", {{0x1000, 0x10000}}, Query(0x2800, 6), 0x2800},
      {"the lowest offset between the regions", {{0x1000, 0x10000}}, Query(0x3000, 6), 0x8010},
      {"the second region across a block boundary", {{0xFFF3, 0x40}}, Query(0, 6), 0x10004},
      {"a text longer than a region", {{0x2000, 0x1000}}, Query(0, 0x1000), std::nullopt},
  };
  for (const Case& c : cases) {
    const Bytes file = WithRuns(0x30000, c.runs);
    EXPECT_EQ(Find(file, c.query, game), c.place) << c.what;
    EXPECT_EQ(Definition(file).Find(game, c.query), c.place) << c.what;
  }
  // Each search again goes on to the next region, even where one run of 0xFF spans both.
  const Bytes file = WithRuns(0x30000, {{0x1000, 0x10000}, {0x1F000, 0x100}});
  EXPECT_EQ(Find(file, Query(0, 6, 0x2010), game), 0x8010u);
  EXPECT_EQ(Find(file, Query(0, 6, 0x8010), game), 0x1F010u);
  EXPECT_EQ(Find(file, Query(0, 6, 0x1F010), game), std::nullopt);
}

// Without a map only a run of 16 KiB or more is taken for free: sounds and graphics hold
// shorter ones.
TEST(FindFreeSpaceTest, WithoutAMapOnlyLongRuns) {
  struct Case {
    const char* what;
    std::vector<FfRun> runs;
    FreeSpaceQuery query;
    std::optional<std::uint32_t> place;
  };
  const Case cases[] = {
      {"a run one byte short", {{0x1000, 0x3FFF}}, Query(0, 6), std::nullopt},
      {"a run just long enough", {{0x1000, 0x4000}}, Query(0, 6), 0x1010},
      {"the first long run, past a short one",
       {{0x1000, 0x3FFF}, {0x9000, 0x4000}},
       Query(0, 6),
       0x9010},
      {"a long run that began below the lowest offset",
       {{0x10000, 0x4000}},
       Query(0x13F00, 6),
       0x13F00},
      {"its last place", {{0x10000, 0x4000}}, Query(0x13FE8, 6), 0x13FE8},
      {"past its last place", {{0x10000, 0x4000}}, Query(0x13FE9, 6), std::nullopt},
      {"a long run that ends with the file", {{0x2C000, 0x4000}}, Query(0, 6), 0x2C010},
      {"a long run across two blocks", {{0xE000, 0x4000}}, Query(0xF000, 6), 0xF000},
  };
  for (const Case& c : cases) {
    const Bytes file = WithRuns(0x30000, c.runs);
    EXPECT_EQ(Find(file, c.query, kUnmapped), c.place) << c.what;
    EXPECT_EQ(Definition(file).Find(kUnmapped, c.query), c.place) << c.what;
  }
}

TEST(LiesInFreeSpaceTest, RangesInAndOutOfFreeSpace) {
  constexpr ByteRange kRegions[] = {{0x2000, 0x3000}, {0x5000, 0x6000}};
  const SupportedGame mapped = Mapped(kRegions);
  const Bytes file = WithRuns(0x30000, {{0x1000, 0x3000}, {0x8000, 0x4000}, {0x10000, 0x3FFF}});
  struct Case {
    const char* what;
    const SupportedGame& game;
    ByteRange range;
    bool free;
  };
  const Case cases[] = {
      {"inside a region", mapped, {0x2000, 0x3000}, true},
      {"0xFF over the end of a region", mapped, {0x2F00, 0x3001}, false},
      {"0xFF outside the regions", mapped, {0x8000, 0x8010}, false},
      {"zeros inside a region", mapped, {0x5000, 0x5010}, false},
      {"empty", mapped, {0x2100, 0x2100}, false},
      {"a long run, at its start", kUnmapped, {0x8000, 0x8010}, true},
      {"a long run, at its end", kUnmapped, {0xBFF0, 0xC000}, true},
      {"a long run, whole", kUnmapped, {0x8000, 0xC000}, true},
      {"a long run and the byte after it", kUnmapped, {0xBFF0, 0xC001}, false},
      {"a run one byte short", kUnmapped, {0x10000, 0x10010}, false},
      {"past the end of the file", kUnmapped, {0x2FFF0, 0x30010}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Free(file, c.game, c.range), c.free) << c.what;
    EXPECT_EQ(Definition(file).Free(c.game, c.range.begin, c.range.end), c.free) << c.what;
  }
  // A used place inside a region is no longer free.
  Bytes used = file;
  used[0x2800] = 0x00;
  EXPECT_FALSE(Free(used, mapped, {0x2000, 0x3000}));
  EXPECT_TRUE(Free(used, mapped, {0x2801, 0x3000}));
}

// Random images with runs of every length around what the search needs, in and across
// blocks, with and without a map: the blockwise search finds what the definition finds,
// search after search, and every place it finds lies in free space.
TEST(FindFreeSpaceTest, AgreesWithTheDefinitionOnRandomImages) {
  std::mt19937 random(20261215);
  for (int round = 0; round < 90; ++round) {
    const std::size_t size = 0x100 + random() % 0x38000;
    Bytes file(size);
    for (auto& b : file) b = random() % 4 == 0 ? 0xFF : static_cast<std::uint8_t>(random());
    const std::uint32_t length = 1 + random() % 80;
    // A third of the rounds without a map, with runs around 16 KiB; the others mapped.
    const bool unmapped = round % 3 == 2;
    for (int k = random() % 40; k > 0; --k) {
      const std::size_t at = random() % size;
      const std::size_t run = unmapped ? 0x3FC0 + random() % 0x80 : length + 20 + random() % 40;
      std::fill_n(file.begin() + at, std::min(run, size - at), 0xFF);
    }
    std::vector<ByteRange> regions;
    if (round % 3 == 0) {
      regions.assign(std::begin(kEverything), std::end(kEverything));
    } else if (round % 3 == 1) {
      for (std::uint32_t at = random() % 0x2000; at < size; at += 0x1000 + random() % 0x8000) {
        regions.push_back({at, at + 0x100 + static_cast<std::uint32_t>(random() % 0x4000)});
        at = regions.back().end;
      }
    }
    const SupportedGame game = Mapped(regions);
    const Definition definition(file);
    InMemory image(file);
    FreeSpaceQuery query = Query(static_cast<std::uint32_t>(random() % (size / 2 + 1)), length);
    for (int search = 0; search < 50; ++search) {
      SCOPED_TRACE("round " + std::to_string(round) + " search " + std::to_string(search));
      const auto expected = definition.Find(game, query);
      ASSERT_EQ(FindFreeSpace(image.in, game, query), expected);
      if (!expected) break;
      EXPECT_TRUE(LiesInFreeSpace(image.in, game, {*expected, *expected + length}));
      query.after = expected;
    }
  }
}

}  // namespace
}  // namespace brastel
