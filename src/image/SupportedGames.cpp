#include "image/SupportedGames.h"

namespace brastel {

// Columns: names, battle data, description pointers, contest records, contest-effect
// descriptions, contest-effect records.
//
// The contest move tables of Ruby, Sapphire and Emerald begin with the record of the empty
// move 0; the offsets below skip it (8 bytes) so that record i belongs to move i of the other
// tables. FireRed and LeafGreen have no contests.
const std::array<SupportedGame, 12> SupportedGames = {{
    {"AXVE",
     kAnyVersion,
     "Ruby, English",
     {0x1F832D, 0x1FB138, 0x3C09D8, 0x3CF59C, 0x3CA4EC, 0x3D00AC}},
    {"AXPE",
     kAnyVersion,
     "Sapphire, English",
     {0x1F82BD, 0x1FB0C8, 0x3C0A30, 0x3CF5F4, 0x3CA544, 0x3D0104}},
    {"BPEE",
     kAnyVersion,
     "Emerald, English",
     {0x319789, 0x31C8A4, 0x61C524, 0x58C2BC, 0x27CB82, 0x58CDCC}},
    {"BPRE", 0, "FireRed, English", {0x2470A1, 0x250C10, 0x4886E8, 0, 0, 0}},
    {"BPRE", 1, "FireRed, English", {0x247111, 0x250C80, 0x488748, 0, 0, 0}},
    {"BPGE", 0, "LeafGreen, English", {0x24707D, 0x250BEC, 0x487FC4, 0, 0, 0}},
    {"BPGE", 1, "LeafGreen, English", {0x2470ED, 0x250C5C, 0x488034, 0, 0, 0}},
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
