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
#include <vector>

#include "CommandLine.h"
#include "document/ImageDocument.h"
#include "image/StandardTestImage.h"
#include "text/Windows1252.h"

namespace {

using brastel::GameImage;
using Json = nlohmann::ordered_json;

constexpr int kExitUsage = 64;
constexpr int kExitUnreadable = 1;
constexpr int kExitUnsupported = 2;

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
                         {"name", brastel::Windows1252ToUtf8(move.name)},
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
                         {"description", brastel::Windows1252ToUtf8(move.description)},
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
                           {"description", brastel::Windows1252ToUtf8(effect.description)},
                           {"appeal", effect.appeal},
                           {"jam", effect.jam}});
  }
  return effects;
}

int Dump(const std::string& path) {
  auto document = std::make_unique<brastel::ImageDocument>();
  const brastel::OpenOutcome outcome = document->Open(path);
  const GameImage* image = &document->Image();
  if (!outcome.readable) {
    std::cerr << "brastel-tables: cannot read " << path << "\n";
    return kExitUnreadable;
  }
  const bool supported = outcome.game != nullptr;
  Json dump{{"code", brastel::Windows1252ToUtf8(outcome.header.code)},
            {"version", outcome.header.version},
            {"supported", supported},
            {"caption", brastel::Windows1252ToUtf8("Brastel - " + outcome.header.code + " " +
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
  brastel::UseBinaryStandardStreams();
  const std::vector<std::string> args = brastel::CommandLineArguments(argc, argv);
  const std::string_view command = args.size() > 1 ? args[1] : "";
  if (command == "dump" && args.size() == 3) return Dump(args[2]);
  if (command == "test-image" && args.size() == 5) return TestImage(args[2], args[3], args[4]);
  return Usage();
}
