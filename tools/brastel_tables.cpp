// brastel-tables: the tables of an image as JSON, and the standard test image.
//
//   brastel-tables dump IMAGE
//   brastel-tables test-image PATH CODE VERSION

#include <charconv>
#include <cstdint>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "image/ImageLoading.h"
#include "image/StandardTestImage.h"

namespace {

using brastel::GameImage;
using Json = nlohmann::ordered_json;

constexpr int kExitUsage = 64;
constexpr int kExitUnreadable = 1;
constexpr int kExitUnsupported = 2;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unassigned bytes there are
// passed through as the C1 control characters of the same value.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string Utf8(std::string_view windows1252) {
  std::string out;
  out.reserve(windows1252.size());
  for (const char c : windows1252) {
    const auto b = static_cast<unsigned char>(c);
    const char16_t u = (b >= 0x80 && b <= 0x9F) ? kWindows1252High[b - 0x80] : b;
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

// The six table offsets as numbers, in the order of the tables: names, battle data,
// description pointers, contest data, contest descriptions, contest effects.
Json OffsetsJson(const brastel::TableOffsets& offsets) {
  return Json::array({offsets.NamesOffset, offsets.DataOffset, offsets.DescPointersOffset,
                      offsets.ContestDataOffset, offsets.ContestDescsOffset,
                      offsets.ContestEffectsOffset});
}

Json MovesJson(const GameImage& image) {
  Json moves = Json::array();
  for (int i = 0; i < brastel::kMoveCount; ++i) {
    const brastel::MoveClass& move = image.Moves[i];
    moves.push_back(Json{{"index", i},
                         {"name", Utf8(move.name)},
                         {"effect", move.effect},
                         {"power", move.power},
                         {"type", move.type},
                         {"accuracy", move.accuracy},
                         {"pp", move.pp},
                         {"effectAccuracy", move.effectAccuracy},
                         {"target", move.target},
                         {"priority", static_cast<int>(move.priority)},
                         {"flags", move.flags.Value()},
                         {"descOffset", move.descOffset},
                         {"room", move.room},
                         {"description", Utf8(move.description)},
                         {"contestEffect", move.contestEffect},
                         {"contestType", move.contestType}});
  }
  return moves;
}

Json ContestEffectsJson(const GameImage& image) {
  Json effects = Json::array();
  if (!image.Offsets.HasContestTables()) return effects;
  for (int e = 0; e < brastel::kContestEffectCount; ++e) {
    const brastel::ContestClass& effect = image.ContestEffects[e];
    effects.push_back(Json{{"index", e},
                           {"description", Utf8(effect.description)},
                           {"appeal", effect.appeal},
                           {"jam", effect.jam}});
  }
  return effects;
}

int Dump(const std::string& path) {
  auto image = std::make_unique<GameImage>();
  const brastel::OpenOutcome outcome = brastel::OpenImage(*image, path);
  if (!outcome.readable) {
    std::cerr << "brastel-tables: cannot read " << path << "\n";
    return kExitUnreadable;
  }
  const bool supported = outcome.game != nullptr;
  Json dump{{"code", Utf8(outcome.header.code)},
            {"version", outcome.header.version},
            {"supported", supported},
            {"caption", Utf8("Brastel - " + outcome.header.code + " " +
                             brastel::RevisionText(outcome.header.version))},
            {"offsets", OffsetsJson(image->Offsets)},
            {"moves", supported ? MovesJson(*image) : Json::array()},
            {"contestEffects", supported ? ContestEffectsJson(*image) : Json::array()}};
  std::cout << dump.dump(2) << "\n";
  if (!supported) {
    std::cerr << "Sorry, but the file you chose isn't supported by this program yet, or isn't "
                 "a generation III Pok\xC3\xA9mon rom.\n";
    return kExitUnsupported;
  }
  return std::cout ? 0 : kExitUnreadable;
}

// A byte in decimal or, with 0x, in hexadecimal.
bool ParseVersion(std::string_view text, std::uint8_t& version) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 255) {
    return false;
  }
  version = static_cast<std::uint8_t>(value);
  return true;
}

int TestImage(const std::string& path, const std::string& code, std::string_view versionText) {
  std::uint8_t version = 0;
  if (!ParseVersion(versionText, version)) {
    std::cerr << "brastel-tables: VERSION must be 0..255 (decimal or 0x hexadecimal), not '"
              << versionText << "'\n";
    return kExitUsage;
  }
  if (!brastel::WriteStandardTestImage(path, code, version)) {
    std::cerr << "brastel-tables: cannot write " << path << "\n";
    return kExitUnreadable;
  }
  return 0;
}

int Usage() {
  std::cerr << "usage: brastel-tables dump IMAGE | brastel-tables test-image PATH CODE VERSION\n";
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "dump" && argc == 3) return Dump(argv[2]);
  if (command == "test-image" && argc == 5) return TestImage(argv[2], argv[3], argv[4]);
  return Usage();
}
