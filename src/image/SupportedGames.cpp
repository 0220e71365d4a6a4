#include "image/SupportedGames.h"

namespace brastel {

namespace {

// The erased space each release leaves unused, as mapped on the games themselves. Runs of
// 0xFF anywhere else belong to its sounds and graphics, and are not free.
constexpr ByteRange kEmeraldFree[] = {{0xE3CF64, 0x1000000}};
constexpr ByteRange kFireRed10Free[] = {{0x72B860, 0xD00000}, {0xEB0B20, 0x1000000}};
constexpr ByteRange kFireRed11Free[] = {{0x72B8C0, 0xD00000}, {0xEB0B20, 0x1000000}};
constexpr ByteRange kLeafGreen10Free[] = {{0x72B13C, 0xD00000}, {0xEB0E14, 0x1000000}};
constexpr ByteRange kLeafGreen11Free[] = {{0x72B1AC, 0xD00000}, {0xEB0E14, 0x1000000}};
constexpr ByteRange kRuby10Free[] = {{0x6B09F8, 0xD00000}, {0xEAE244, 0x1000000}};
constexpr ByteRange kRuby11Free[] = {{0x6B0A0C, 0xD00000}, {0xEAE244, 0x1000000}};
constexpr ByteRange kSapphire10Free[] = {{0x6B0A54, 0xD00000}, {0xEAE3F0, 0x1000000}};
constexpr ByteRange kSapphire11Free[] = {{0x6B0A6C, 0xD00000}, {0xEAE3F0, 0x1000000}};

// The later revisions of Ruby and Sapphire moved every table: 0x18 to 0x1C bytes further in
// Ruby, 0x18 to 0x20 in Sapphire. Revisions 1.1 and 1.2 of each keep the same places.
constexpr TableOffsets kRuby11Tables{0x1F8345, 0x1FB150, 0x3C09F4, 0x3CF5B8, 0x3CA508, 0x3D00C8};
constexpr TableOffsets kSapphire11Tables{0x1F82D5, 0x1FB0E0, 0x3C0A50,
                                         0x3CF614, 0x3CA564, 0x3D0124};

}  // namespace

// Columns: names, battle data, description pointers, contest records, contest-effect
// descriptions, contest-effect records; then the free regions.
//
// The contest move tables of Ruby, Sapphire and Emerald begin with the record of the empty
// move 0; the offsets below skip it (8 bytes) so that record i belongs to move i of the other
// tables. FireRed and LeafGreen have no contests.
//
// Emerald was released once, so whatever its version byte says, its tables are those of its
// one release (the check opening makes tells when they are not).
const std::array<SupportedGame, 16> SupportedGames = {{
    {"AXVE",
     0,
     "Ruby, English",
     {0x1F832D, 0x1FB138, 0x3C09D8, 0x3CF59C, 0x3CA4EC, 0x3D00AC},
     kRuby10Free},
    {"AXVE", 1, "Ruby, English", kRuby11Tables, kRuby11Free},
    {"AXVE", 2, "Ruby, English", kRuby11Tables, kRuby11Free},
    {"AXPE",
     0,
     "Sapphire, English",
     {0x1F82BD, 0x1FB0C8, 0x3C0A30, 0x3CF5F4, 0x3CA544, 0x3D0104},
     kSapphire10Free},
    {"AXPE", 1, "Sapphire, English", kSapphire11Tables, kSapphire11Free},
    {"AXPE", 2, "Sapphire, English", kSapphire11Tables, kSapphire11Free},
    {"BPEE",
     kAnyVersion,
     "Emerald, English",
     {0x319789, 0x31C8A4, 0x61C524, 0x58C2BC, 0x27CB82, 0x58CDCC},
     kEmeraldFree},
    {"BPRE", 0, "FireRed, English", {0x2470A1, 0x250C10, 0x4886E8, 0, 0, 0}, kFireRed10Free},
    {"BPRE", 1, "FireRed, English", {0x247111, 0x250C80, 0x488748, 0, 0, 0}, kFireRed11Free},
    {"BPGE", 0, "LeafGreen, English", {0x24707D, 0x250BEC, 0x487FC4, 0, 0, 0}, kLeafGreen10Free},
    {"BPGE", 1, "LeafGreen, English", {0x2470ED, 0x250C5C, 0x488034, 0, 0, 0}, kLeafGreen11Free},
    {"AXVF",
     kAnyVersion,
     "Ruby, French",
     {0x200735, 0x203584, 0x3C8434, 0x3D7098, 0x3D1F4C, 0x3D7BA8}},
    {"AXPF",
     kAnyVersion,
     "Sapphire, French",
     {0x2006C5, 0x203514, 0x3C7F64, 0x3D6BC8, 0x3D1A7C, 0x3D76D8}},
    {"BPEF",
     kAnyVersion,
     "Emerald, French",
     {0x3212B9, 0x324414, 0x620920, 0x59069C, 0x28255D, 0x5911AC}},
    {"BPRF", 0, "FireRed, French", {0x2414AD, 0x24B060, 0x47E7DC, 0, 0, 0}},
    {"BPGF", 0, "LeafGreen, French", {0x241489, 0x24B03C, 0x47D504, 0, 0, 0}},
}};

const SupportedGame* FindSupportedGame(std::string_view code, std::uint8_t version) {
  for (const SupportedGame& game : SupportedGames) {
    if (game.code == code && (game.version == kAnyVersion || game.version == version)) {
      return &game;
    }
  }
  return nullptr;
}

}  // namespace brastel
