#include "vocabulary/InterfaceText.h"

#include <array>
#include <string_view>

#include "vocabulary/ProgramVersion.h"

namespace brastel {

namespace {

struct Entry {
  TextId id;
  std::string_view english;
  std::string_view french;
};

// Each entry names its TextId so that the order check below catches a missing or
// misplaced line, which would otherwise put every later caption on the wrong control.
constexpr std::array<Entry, kTextIdCount> kEntries{{
    {TextId::File, "&File", "&Fichier"},
    {TextId::Open, "&Open", "&Ouvrir"},
    {TextId::Close, "&Close", "&Fermer"},
    {TextId::Save, "&Save", "&Sauvegarder"},
    {TextId::Exit, "E&xit", "&Quitter"},
    {TextId::Tools, "&Tools", "&Outils"},
    {TextId::NextMove, "&Next Move", "Capacit\xE9 &Suivante"},
    {TextId::PreviousMove, "&Previous Move",
     "Capacit\xE9 &Pr\xE9"
     "c\xE9"
     "dente"},
    {TextId::Macros, "&Macros", "&Macros"},
    {TextId::Names, "&Names", "&Noms"},
    {TextId::Uppercase, "&Uppercase", "&Haut-de-Casse"},
    {TextId::TitleCase, "&Title Case", "Casse Titre"},
    {TextId::Lowercase, "&Lowercase", "Bas-de-Casse"},
    {TextId::Options, "&Options", "&Options"},
    {TextId::Language, "&Language", "&Langue"},
    {TextId::Help, "&Help", "&Aide"},
    {TextId::VersionsCompatible, "&Versions Compatible", "&Versions Compatibles"},
    {TextId::About, "&About", "\xE0 &Propos"},
    {TextId::AttentionCaption, "Attention", "Attention"},
    {TextId::WarningCaption, "Warning", "Alerte"},
    {TextId::Error, "Error", "Erreur"},
    {TextId::UnsupportedImage,
     "Sorry, but the file you chose isn't supported by this program yet, or isn't a generation III "
     "Pok\xE9mon rom.",
     "D\xE9sol\xE9, mais le fichier que vous avez choisie n'est pas compatible avec cette "
     "programme encore, ou n'est pas une rom Pok\xE9mon de la g\xE9n\xE9ration GBA."},
    {TextId::CouldNotSave, "The file could not be saved.",
     "Le fichier n'a pas pu \xEAtre sauvegard\xE9."},
    {TextId::FileChangedOnDisk,
     "The file has changed on disk since it was opened. Open it again before saving.",
     "Le fichier a \xE9t\xE9 modifi\xE9 sur le disque depuis son ouverture. Ouvrez-le \xE0 "
     "nouveau avant d'enregistrer."},
    {TextId::OffsetMustBeHex, "The offset must be in hex!", "L'offset doit \xEAtre en hex!"},
    {TextId::ChangeCaseQuestion, "Are you sure that you want to change the case of the names?",
     "\xCAtes-vous s\xFBr de vouloir changer le case des noms?"},
    {TextId::VersionsCompatibleCaption, "Versions Compatible", "Versions Compatibles"},
    {TextId::VersionsCompatibleText,
     "English, French - Ruby, Sapphire, Emerald, FireRed, and LeafGreen",
     "Anglais, Fran\xE7"
     "ais - Rubis, Saphir, Emeraude, RougeFeu, et VertFeuille"},
    {TextId::AboutCaption, "About", "\xE0 Propos"},
    // Composed per language; InterfaceText hands out AboutText instead.
    {TextId::AboutText, "", ""},
    {TextId::NormalData, "Normal Data", "Data Normale"},
    {TextId::DescriptionData, "Description Data", "Data \xE0 Description"},
    {TextId::ContestData, "Contest Data", "Data \xE0 Concours"},
    {TextId::NameLabel, " Name", " Nom"},
    {TextId::TypeLabel, " Type", " Type"},
    {TextId::PowerLabel, " Power", " Pouvoir"},
    {TextId::AccuracyLabel, " Accuracy",
     " Pr\xE9"
     "cision"},
    {TextId::PriorityLabel, " Priority", " Priorit\xE9"},
    {TextId::PPLabel, " PP", " PP"},
    {TextId::EffectLabel, " Effect", " Effet"},
    {TextId::EffectAccuracyLabel, " Effect Accuracy",
     " Pr\xE9"
     "cision du Effet"},
    {TextId::TargetLabel, " Target", " Cible"},
    {TextId::Contact, "Makes Contact", "Fait Contact"},
    {TextId::Protect, "Is Affected by Protect", "Est Affect\xE9 par Abri"},
    {TextId::MagicCoat, "Is Affected by Magic Coat", "Est Affect\xE9 par Reflet Magik"},
    {TextId::Snatch, "Is Affected by Snatch", "Est Affect\xE9 par Saisie"},
    // Bit 0x10 is the one the games test when Mirror Move copies a move.
    {TextId::MirrorMove, "Is Affected by Mirror Move", "Est Affect\xE9 par Mimique"},
    {TextId::KingsRock, "Is Affected by King's Rock", "Est Affect\xE9 par Pierre du Roi"},
    {TextId::DescriptionPointer, " Description Pointer", " Pointeur \xE0 Description"},
    {TextId::Repoint, "Repoint", "Repoint"},
    {TextId::DescriptionLabel, " Description", " Description"},
    {TextId::CharactersLeft, "Characters Left:", "Caract\xE8res Restants:"},
    {TextId::ContestDesc, " Contest Desc.", " Desc. \xE0 Concours"},
    {TextId::ContestTypeLabel, " Contest Type", " Type \xE0 Concours"},
    {TextId::AppealLabel, " Appeal", " Charme"},
    {TextId::JamLabel, " Jam", " Jam"},
    // Spoken only: the move list has no caption on the screen.
    {TextId::MoveList, "Moves", "Capacit\xE9s"},
    {TextId::RoomAtOffset, "Room at this offset: {} characters",
     "Place \xE0 cette adresse : {} caract\xE8res"},
    {TextId::UsedBy, "Used by {}", "Utilis\xE9 par {}"},
    {TextId::FindFreeSpace, "Find Free Space", "Trouver de la place"},
    {TextId::NoFreeSpace, "No free space large enough was found.",
     "Aucune place libre assez grande n'a \xE9t\xE9 trouv\xE9"
     "e."},
    {TextId::SharedByMoves, "Shared by the {} moves with this contest effect",
     "Partag\xE9 par les {} capacit\xE9s ayant cet effet de concours"},
    {TextId::OpenRecent, "Open &Recent",
     "Ouvrir &r\xE9"
     "cent"},
    {TextId::ClearList, "&Clear List", "&Effacer la liste"},
    {TextId::AskBeforeDropping, "&Ask Before Dropping Edits",
     "&Demander avant d'abandonner les modifications"},
    {TextId::RecentFileMissing,
     "The file {} no longer exists. It has been removed from the list of recent files.",
     "Le fichier {} n'existe plus. Il a \xE9t\xE9 retir\xE9 de la liste des fichiers "
     "r\xE9"
     "cents."},
    {TextId::SaveChangesQuestion, "Save the changes to {}?",
     "Enregistrer les modifications de {} ?"},
    {TextId::Modified, "Modified", "Modifi\xE9"},
    {TextId::EditsDropped, "Unsaved edits to {} were dropped.",
     "Les modifications non enregistr\xE9"
     "es de {} ont \xE9t\xE9 abandonn\xE9"
     "es."},
}};

constexpr bool EntriesFollowTextIdOrder() {
  for (int i = 0; i < kTextIdCount; ++i) {
    if (static_cast<int>(kEntries[i].id) != i) return false;
  }
  return true;
}
static_assert(EntriesFollowTextIdOrder(), "interface text entries must follow the TextId order");

// The About text is built from these constants rather than from the std::string globals,
// so that it is right even when first asked for during another file's static
// initialisation.
constexpr std::string_view kProgramName = "Brastel";
constexpr std::string_view kWebAddress = "https://github.com/brastel-editor/brastel/releases";
constexpr std::string_view kVersionWord = "Version ";

struct AboutLines {
  std::string_view credit;
  std::string_view releaseDate;
  std::string_view purpose;
  std::string_view newVersions;
  std::string_view acknowledgement;
};

constexpr AboutLines kEnglishAbout{
    "By the Brastel developers",
    "Released December 15, 2026",
    "This program edits the moves of a generation III Pok\xE9mon game.",
    "New versions of this program can be found at: ",
    "Thanks to the public decompilation projects of the generation III games for the "
    "information on a move's data structure.",
};

constexpr AboutLines kFrenchAbout{
    "Par les d\xE9veloppeurs de Brastel",
    "Publi\xE9 le 15 d\xE9"
    "cembre 2026",
    "Cette programme sert \xE0 \xE9"
    "diter les attaques Pok\xE9mon de la g\xE9n\xE9ration GBA.",
    "Les nouvelles versions de cette programme peuvent \xEAtre trouv\xE9"
    "es \xE0: ",
    "Merci aux projets publics de d\xE9"
    "compilation des jeux de la g\xE9n\xE9ration III pour les "
    "informations sur la structure des donn\xE9"
    "es d'une attaque.",
};

std::string ComposeAbout(const AboutLines& lines) {
  std::string text;
  for (std::string_view part :
       {kProgramName, std::string_view("\n"), kVersionWord, ProgramVersion, std::string_view("\n"),
        lines.credit, std::string_view("\n"), lines.releaseDate, std::string_view("\n\n"),
        lines.purpose, std::string_view("\n\n"), lines.newVersions, kWebAddress,
        std::string_view("\n\n"), lines.acknowledgement}) {
    text += part;
  }
  return text;
}

using TextTable = std::array<std::array<std::string, kLanguageCount>, kTextIdCount>;

const TextTable& Table() {
  static const TextTable table = [] {
    TextTable built;
    for (int i = 0; i < kTextIdCount; ++i) {
      built[i][kEnglish] = kEntries[i].english;
      built[i][kFrench] = kEntries[i].french;
    }
    return built;
  }();
  return table;
}

}  // namespace

const std::string ProgramName{kProgramName};
const std::string WebAddress{kWebAddress};
const std::string PPWarningText =
    "Be careful not to apply too many PP Ups, otherwise the amount of PP will overflow and loop "
    "around to a low number.";

const std::string& AboutText(int language) {
  static const std::array<std::string, kLanguageCount> texts{
      ComposeAbout(kEnglishAbout), ComposeAbout(kFrenchAbout), std::string()};
  return texts[language];
}

const std::string& InterfaceText(TextId id, int language) {
  if (id == TextId::AboutText) return AboutText(language);
  return Table()[static_cast<int>(id)][language];
}

std::string WithName(const std::string& text, const std::string& value) {
  std::string result = text;
  if (const std::size_t at = result.find("{}"); at != std::string::npos) result.replace(at, 2, value);
  return result;
}

std::string InterfaceText(TextId id, int language, const std::string& value) {
  return WithName(InterfaceText(id, language), value);
}

}  // namespace brastel
