/*
 * Builds the lists of type, effect, target and contest type names, each with one row of texts per
 * interface language, and picks the row to show. The literals are constant arrays; MakeList and
 * MakeEffectNames copy them into the lists once, while the program starts. A row without
 * translations is filled with empty items instead of being left short, so that an index means the
 * same item in each language. ShownNames recognises such a row and gives the English one in its
 * place, so text meant for the screen should be taken through it rather than from the list itself.
 */
#include "vocabulary/GameVocabulary.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace brastel {

namespace {

// English and French rows take their length from one template parameter, so a list
// whose rows differ in length does not compile; the refill of a drop-down list relies on
// every row having the same number of items to keep its selection.
template <std::size_t N>
VocabularyList MakeList(const std::array<std::string_view, N>& english,
                        const std::array<std::string_view, N>& french) {
  // Both arrays deduce the same N: 18 English items against 17 French ones give two different
  // values for it, and the call is rejected. The check covers the number of items only; whether
  // item i means the same in both languages is left to whoever edits the rows.
  VocabularyList list;
  // The items are copied into strings owned by the list, so the list does not depend on the arrays
  // afterwards.
  list[InterfaceLanguage::English].assign(english.begin(), english.end());
  list[InterfaceLanguage::French].assign(french.begin(), french.end());
  // Makes N empty strings, which ShownNames takes as a row not translated yet.
  list[InterfaceLanguage::Spanish].resize(N);
  return list;
}

constexpr auto kTypeEnglish = std::to_array<std::string_view>({
    "Normal",
    "Fighting",
    "Flying",
    "Poison",
    "Ground",
    "Rock",
    "Bug",
    "Ghost",
    "Steel",
    "???",
    "Fire",
    "Water",
    "Grass",
    "Electric",
    "Psychic",
    "Ice",
    "Dragon",
    "Dark",
});
// Same order as the English row: "Feu" stands at index 10 like "Fire". The texts are Windows-1252
// bytes. The last name is written as two adjacent literals with no comma between them, which makes
// one item; the split ends the escape \xE8 before the b, itself a hexadecimal digit. A comma there
// would make 19 items, and MakeList would refuse the pair.
constexpr auto kTypeFrench = std::to_array<std::string_view>({
    "Normal",
    "Combat",
    "Vol",
    "Poison",
    "Sol",
    "Roche",
    "Insecte",
    "Spectre",
    "Acier",
    "???",
    "Feu",
    "Eau",
    "Plante",
    "\xC9lectrique",
    "Psy",
    "Glace",
    "Dragon",
    "T\xE9n\xE8"
    "bres",
});
// MakeList only compares the two rows with each other; this catches a name added to or dropped
// from both at once.
static_assert(kTypeEnglish.size() == 18);

// Index i is the target list index; the stored byte it stands for is 0 or 1 << (i - 1).
constexpr auto kTargetEnglish = std::to_array<std::string_view>({
    "Selected Target",
    "Depends on Move",
    "???",
    "Random Target",
    "Both Foes",
    "User",
    "Both Foes and Partner",
    "Foe's Field (Spikes)",
});
// The last French text stops short; it is kept as users know it rather than completed by guess.
constexpr auto kTargetFrench = std::to_array<std::string_view>({
    "Cible S\xE9lect\xE9"
    "e",
    "D\xE9pend de la Attaque",
    "???",
    "Cible Al\xE9"
    "atoire",
    "Les Deux Ennemis",
    "Utilisateur",
    "Les Deux Ennemis et Partenaire",
    "Domaine de Ennemi (",
});
// Eight items cover the byte 0 and the single bits 1 to 0x40. "User", at index 5, stands for 1 <<
// 4, which is 16, and the last item, at index 7, for 1 << 6, which is 64. A ninth item would stand
// for 0x80.
static_assert(kTargetEnglish.size() == 8);

// The order is fixed here too: "Cute" is index 2, and the French row must keep its counterpart at
// 2.
constexpr auto kContestTypeEnglish = std::to_array<std::string_view>({
    "Cool",
    "Beauty",
    "Cute",
    "Smart",
    "Tough",
});
// "Gr\xE2" and "ce" are one item, split because c would be read as part of the escape; the row
// therefore has five items, not six.
constexpr auto kContestTypeFrench = std::to_array<std::string_view>({
    "Sang-Froid",
    "Beaut\xE9",
    "Gr\xE2"
    "ce",
    "Intelligence",
    "Robustesse",
});
// Guards the English count; the French one follows from it through MakeList.
static_assert(kContestTypeEnglish.size() == 5);

// Kept letter for letter, odd spellings and stray marks included: these are the texts
// users recognise, and nothing but people reads them. An entry that is only a number
// stands for an effect that has no name of its own.
constexpr auto kEffectEnglishNamed = std::to_array<std::string_view>({
    "Hits Target Normally",
    "Puts Target to Sleep",
    "Hits and Poisons Target",
    "Hits Target and Heals User",
    "Hits and Burns Target",
    "Hits and Freezes Target",
    "Hits and Paralyzes Target",
    "Hits Target and Selfdestructs",
    "(Dream Eater)",
    "(Mirror Move)",
    "Raises User's Attack by +1",
    "Raises User's Defense by +1",
    "*Raises User's Speed by +1",
    "Raises User's Special Attack by +1",
    "*Raises User's Special Defense by +1",
    "*Raises User's Accuracy by +1",
    "Raises User's Evasion by +1",
    "Hits Target 100% and Ignores Type",
    "Lowers Target's Attack by -1",
    "Lowers Target's Defense by -1",
    "Lowers Target's Speed by -1",
    "*Lowers Target's Special Attack by -1",
    "*Lowers Target's Special Defense by -1",
    "Lowers Target's Accuracy by -1",
    "(Sweet Scent)",
    "Removes All Stat Changes",
    "(Bide)",
    "Attacks Target for 3 Turns and Then Confuses User",
    "(Whirlwind, Roar)",
    "Hits Target 2 to 5 Times",
    "(Conversion)",
    "Hits Target and Makes it Flinch",
    "Restores up to 50% of User's HP",
    "Badly Poisons Target",
    "Earns Money",
    "Halves Damage to Party from Special Attacks for 5 Turns",
    "Hits and Burns, Freezes, or Paralyzes Target",
    "Restores All of User's HP and Puts User to Sleep for 2 Turns",
    "One-Hit-K.O.'s Target",
    "(Razor Wind)",
    "Damages Target by Half of Target's Remainding HP",
    "Always Does 40 Damage to Target",
    "Hits Target 2 to 5 Times and Lowers its Evasion by -1",
    "Has Increased Critical Hit Rate",
    "Hits Target Twice",
    "Either Hits Target or User Takes Damage",
    "Prevents Stat Changes",
    "Increases Critical Hit Rate",
    "Hits Target and User Takes Damages Equal to 1/4 Given",
    "Confuses Target",
    "Raises User's Attack by +2",
    "Raises User's Defense by +2",
    "Raises User's Speed by +2",
    "Raises User's Special Attack by +2",
    "Raises User's Special Defense by +2",
    "*Raises User's Accuracy by +2",
    "57",
    "Transforms User into Target",
    "Lowers Target's Attack by -2",
    "Lowers Target's Defense by -2",
    "Lowers Target's Speed by -2",
    "Lowers Target's Special Attack by -2",
    "Lowers Target's Special Defense by -2",
    "*Lowers Target's Accuracy by -2",
    "65",
    "Halves Damage to Party from Physical Attack for 5 Turns",
    "Poisons Target",
    "Paralyzes Target",
    "Hits Target and Lowers its Attack by -1",
    "Hits Target and Lowers its Defense by -1",
    "Hits Target and Lowers its Speed by -1",
    "Hits Target and Lowers its Special Attack by -1",
    "Hits Target and Lowers its Special Defense by -1",
    "Hits Target and Lowers its Accuracy by -1",
    "75",
    "Charges and Then Attacks Target Next Turn",
    "Hits and Confuses Target",
    "Hits Target Twice and Poisons it",
    "(Vital Throw)",
    "Creates Substitute",
    "Attacks Target and Then Recharges Next Turn",
    "(Rage)",
    "Copies Target's Last Move",
    "Performs Random Move",
    "Plants Seed on Target that Saps its HP",
    "Does Nothing (Splash)",
    "Disables Move Last Used by Target",
    "Damages Target Equal to User's Level",
    "Damages Target Equal to User's Level Times 0.5 to 1.5",
    "Counters Target's Physical Attack (Counter)",
    "Makes Target Repeat Last Move Used",
    "(Pain Split)",
    "Hits Target and Makes it Flinch; Fails if User Isn't Sleeping",
    "(Conversion 2)",
    "Makes Attack Next Turn Hit 100%",
    "(Sketch)",
    "97",
    "User Randomly Uses One of its Other Moves; Can Only Be Used when User is Asleep",
    "(Destiny Bond)",
    "Does More Damage to Target Lower User's HP is",
    "(Spite)",
    "Always Leaves Target with at Least 1 HP",
    "Removes All Status Conditions from Party",
    "Hits Target First",
    "(Triple Kick)",
    "Steals Target's Item",
    "Prevents Target from Being Switched out",
    "Causes Nightmares",
    "Raises User's Evasion by +1 (Minimize)",
    "(Curse)",
    "111",
    "Protects User from Effects of Moves that Target it",
    "Lays Layer of Spikes",
    "Lowers Target's Evasion to 0; Allows Normal-Type and Fighting-Type Moves to Hit Ghost-Types",
    "(Perish Song)",
    "Causes Sandstorm",
    "Makes User Survive Hit with at Least 1 HP",
    "(Rollout, Ice Ball)",
    "Confuses Target and Raises its Attack by +2",
    "(Fury Cutter)",
    "Infatuates Target if it's of Opposite Gender",
    "Has More Power When User Has More Loyalty",
    "(Present)",
    "Has More Power When User Has Less Loyalty",
    "Prevents Status Conditions from Affecting User for 5 Turns",
    "Hits and Burns Target; Thaws User if it's Frozen",
    "(Magnitude)",
    "(Baton Pass)",
    "Doubles Power if Target is Switching out",
    "(Rapid Spin)",
    "Always Does 20 Damage to Target",
    "131",
    "(Morning Sun)",
    "(Synthesis)",
    "(Moonlight)",
    "(Hidden Power)",
    "Causes Heavy Rain",
    "Causes Intense Sunlight",
    "Hits Target and Raises User's Defense by +1",
    "Hits Target and Raises User's Attack by +1",
    "Raises Each of User's Stats by +1",
    "141",
    "Removes Half of User's Maximum HP and Raises its Attack by +6",
    "User Copies Target's Stat Changes",
    "Counters Target's Special Attack (Mirror Coat)",
    "Charges and Raises User's Defense By +1 and Then Attacks Target Next Turn",
    "Hits Target and Makes it Flinch; Doubles Power if Target Is in Sky",
    "Doubles Power if Target is Underground",
    "(Doom Desire)",
    "Doubles Power if Target Is in Sky",
    "Hits Target and Makes it to Flinch; Doubles Power if Target Has Used Minimize",
    "Charges (Unless Weather Is Sunny) and Then Attacks Target Next Turn",
    "Hits Target 100% in Rain, 50% in Sun, and Paralyzes it; Doubles Power if Target Is in Sky;",
    "(Teleport)",
    "(Beat Up)",
    "Hides User and Then Attacks Target Next Turn",
    "Raises User's Defense by +1; Doubles Power of Rollout and Ice Ball",
    "Restores up to 50% of User's HP; Can Be Used Outside of Battle",
    "(Fake Out)",
    "(Uproar)",
    "(Stockpile)",
    "(Spit Up)",
    "(Swallow)",
    "163",
    "Causes Hailstorm",
    "Prevents Target from Using Same Move Two Turns in a Row",
    "Confuses Target and Raises its Special Attack by +1",
    "Burns Target",
    "Causes User to Faint; Lowers Target's Attack and Special Attack by -2 Each",
    "Doubles Power if User Is Poisoned, Paralyzed, or Burned",
    "(Focus Punch)",
    "Doubles Power if Target Is Paralyzed and Cures Paralysis",
    "(Follow Me)",
    "(Performs Move that Depends on Terrain)",
    "Doubles Power of Next Move if Next Move is Electric Type",
    "(Taunt)",
    "(Helping Hand)",
    "Switches Held Items of User and Target",
    "Replaces User's Ability with Target's Ability",
    "(Wish)",
    "Performs Random Move Known by Party Member)",
    "(Ingrain)",
    "Hits Target and Lowers User's Attack and Defense by -1 Each",
    "(Magic Coat)",
    "Regains Single-Use Held Item Consumed or Lost Earlier in Battle",
    "Doubles Power if User takes Damage This Turn",
    "Removes Reflect and Light Screen",
    "(Yawn)",
    "Hits Target and Removes its Item",
    "Brings Target's HP Down to User's HP",
    "Has More Power When User Has More HP",
    "(Skill Swap)",
    "(Imprison)",
    "Removes All Status Conditions from User",
    "(Grudge)",
    "(Snatch)",
    "Has More Power When Used against Heavier Targets",
    "Hits Target and Gives It Status Effect According to Terrain",
    "Hits Target and User Takes Damage",
    "Confuses Target (Teeter Dance)",
    "Hits and Burns Target; Has Increased Critical Hit Rate",
    "Causes Electric-Type Attacks to Be Less Effective",
    "Hits and Badly Poisons Target",
    "(Weather Ball)",
    "Hits Target and Lowers User's Special Attack by -2",
    "Lowers Target's Attack and Defense by -1 Each",
    "Raises User's Defense and Special Defense by +1 Each",
    "Can Hit Target in Sky",
    "Raises User's Attack and Defense by +1 Each",
    "Hits and Poisons Target; Has Increased Critical Hit Rate",
    "Causes Fire-Type Attacks to Be Less Effective",
    "Raises User's Special Attack and Special Defense by +1 Each",
    "Raises User's Attack and Speed by +1 Each",
    "(Camouflage)",
});
// 0xD6 is 214: the names above fill indexes 0 to 213, and numbers take over from 214.
constexpr std::size_t kFirstUnnamedEffect = 0xD6;
// Ties the constant to the array. With one name more and the constant unchanged, the loop below
// would still start at 214, so "214" would land at index 215 and the row would end up with 257
// items.
static_assert(kEffectEnglishNamed.size() == kFirstUnnamedEffect);

// Does not go through MakeList, because there is no French array to pair with the English one and
// because the English row is completed by a loop. Each row ends with 256 items, one for every
// value a byte can hold, so any effect byte is a valid index.
VocabularyList MakeEffectNames() {
  VocabularyList list;
  // Must come before the loop, since assign replaces whatever the row holds and push_back then
  // continues at index 214.
  list[InterfaceLanguage::English].assign(kEffectEnglishNamed.begin(), kEffectEnglishNamed.end());
  // The effects past the last one the games use are shown by their own number.
  for (std::size_t effect = kFirstUnnamedEffect; effect < 256; ++effect) {
    // Adds 42 items, "214" to "255", each at the index it spells, which brings the row to 256.
    list[InterfaceLanguage::English].push_back(std::to_string(effect));
  }
  // Only English has effect names; the other rows keep one empty item per effect.
  list[InterfaceLanguage::French].resize(256);
  // The size has to match the English row even though every item is empty; a shorter row would
  // make an index that is valid in English run past its end.
  list[InterfaceLanguage::Spanish].resize(256);
  return list;
}

}  // namespace

// These lists are filled during start-up from compile-time arrays, so their order among themselves
// does not matter. A static initialiser in another source file must not count on them being filled
// already.
const VocabularyList TypeNames = MakeList(kTypeEnglish, kTypeFrench);
// The one list here whose French row is empty: read directly, it gives blank names, while
// ShownNames gives the English ones.
const VocabularyList EffectNames = MakeEffectNames();
// To be indexed by the list index, not by the stored byte: the byte 16 is item 5 here, and using
// 16 itself would run past the eight items.
const VocabularyList TargetNames = MakeList(kTargetEnglish, kTargetFrench);
const VocabularyList ContestTypeNames = MakeList(kContestTypeEnglish, kContestTypeFrench);

// Returns a reference into the list passed in, not a copy, so the list must outlive the result;
// passing a temporary list would leave it dangling. The choice is made for the whole row, and no
// item is replaced on its own.
const std::vector<std::string>& ShownNames(const VocabularyList& list, InterfaceLanguage language) {
  const std::vector<std::string>& own = list[language];
  // One text that is not empty is enough for a row to count as translated. If only 10 of the 18
  // Spanish type names were filled in, the Spanish row would be shown with 8 blanks, so a
  // translation has to be entered whole. The search stops at the first text found; only an
  // untranslated row is walked to its end.
  const bool named =
      std::any_of(own.begin(), own.end(), [](const std::string& text) { return !text.empty(); });
  // Spanish types and French effects both end up in English this way. The index a user has
  // selected stays valid, because the English row has the same number of items as the one it
  // replaces.
  return named ? own : list[InterfaceLanguage::English];
}

}  // namespace brastel
