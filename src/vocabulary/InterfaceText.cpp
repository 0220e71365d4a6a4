/*
 * Supplies the program's own captions and messages in English and French, and puts values into
 * those that have places for them. The constexpr kEntries list is checked against the TextId order
 * while compiling, then copied once, on first use, into a table of std::string that is indexed by
 * id and language. InterfaceText reads that table, except for the About text, which is composed
 * per language from shared constants and kept apart. The overload that takes values passes the
 * text it looked up through FillIn, which replaces the numbered placeholders. References returned
 * here point into function-local statics, so callers need not copy them.
 */
#include "vocabulary/InterfaceText.h"

#include <array>
#include <string_view>

#include "vocabulary/ProgramVersion.h"

namespace brastel {

namespace {

// One line of the caption table in its compile-time form. The views refer to string literals,
// which live as long as the program, so the array needs no allocation and can be read in a
// constant expression. Table() later copies the two texts into strings. The order of the members
// matters, because kEntries fills them by position: two texts in the wrong order would still
// compile and would show each language the other's words.
struct Entry {
  // Used by EntriesFollowTextIdOrder alone. Lookups go by position in the array and never search
  // for this value, so it has an effect while compiling and none while the program runs.
  TextId id;
  // Texts are single-byte: an accented e is the one byte \xE9 and an ellipsis the one byte \x85,
  // as in Windows-1252. They are not UTF-8, so code that needs UTF-8 or UTF-16 has to convert them
  // first. An & before a letter is part of the text; neither the table nor FillIn treats it
  // specially, so it reaches the caller as written.
  std::string_view english;
  // Must use the same placeholder numbers for the same values as the English text, since the
  // caller passes one list of values whatever the language. The order within the sentence is free,
  // and a number may be repeated. Nothing compares the two texts, so a new {N} has to be added to
  // both by hand.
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
    {TextId::TablesNotChecked,
     "The move tables of this image are not where {1} keeps them: it may be another revision or "
     "a modified game. Brastel shows it read-only.",
     "Les tables de capacit\xE9s de cette image ne sont pas l\xE0 o\xF9 {1} les range : ce peut "
     "\xEAtre une autre r\xE9vision ou un jeu modifi\xE9. Brastel l'affiche en lecture seule."},
    {TextId::NotAnImageFile, "{1} cannot be read as an image.",
     "{1} ne peut pas \xEAtre lu comme une image."},
    {TextId::ImageTooLarge, "{1} is not a Game Boy Advance image: it is larger than 32 MiB.",
     "{1} n'est pas une image Game Boy Advance : il d\xE9passe 32 Mio."},
    {TextId::FileCutShort, "The file ends at {1}, before the game's tables: it may be cut short.",
     "Le fichier s'arr\xEAte \xE0 {1}, avant les tables du jeu : il est peut-\xEAtre "
     "tronqu\xE9."},
    {TextId::TableNamesName, "Move names", "Noms des capacit\xE9s"},
    {TextId::TableBattleDataName, "Battle data",
     "Donn\xE9"
     "es de combat"},
    {TextId::TableDescPointersName, "Description pointers", "Pointeurs des descriptions"},
    {TextId::TableContestDataName, "Contest data",
     "Donn\xE9"
     "es de concours"},
    {TextId::TableContestEffectsName, "Contest effects", "Effets de concours"},
    {TextId::TableContestDescriptionsName, "Contest-effect descriptions",
     "Descriptions des effets de concours"},
    {TextId::TableMoved, "{1} moved to {2} by a hack: Brastel follows the game.",
     "{1} : table d\xE9plac\xE9"
     "e en {2} par un hack ; Brastel suit le jeu."},
    {TextId::TableWordsDisagree,
     "{1}: the words of the game's code that hold its address disagree ({2}, {3}).",
     "{1} : les mots du code du jeu qui tiennent son adresse ne s'accordent pas ({2}, {3})."},
    {TextId::TableOutsideFile, "{1}: the game's code points at {2}, outside the file.",
     "{1} : le code du jeu pointe vers {2}, hors du fichier."},
    {TextId::TableFailsCheck, "{1}: the game's code points at {2}, where no such table lies.",
     "{1} : le code du jeu pointe vers {2}, o\xF9 cette table ne se trouve pas."},
    {TextId::ShownReadOnly, "Brastel shows the image read-only.",
     "Brastel affiche l'image en lecture seule."},
    {TextId::TableNotPointedAt,
     "{1}: the game's code does not seem to point at {2}, where Brastel expects this table.",
     "{1} : le code du jeu ne semble pas pointer vers {2}, o\xF9 Brastel attend cette table."},
    {TextId::ReadOnlyStatus, "Read-only: {1}", "Lecture seule : {1}"},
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
    {TextId::FindMove, "&Find Move", "&Chercher une capacit\xE9"},
    {TextId::FindNext, "Find &Next", "Chercher la &suivante"},
    {TextId::FindPrevious, "Find &Previous",
     "Chercher la &pr\xE9"
     "c\xE9"
     "dente"},
    {TextId::FindMoveLabel, "Find:", "Chercher :"},
    {TextId::NoMoveMatches, "No move matches \"{1}\".",
     "Aucune capacit\xE9 ne correspond \xE0 \xAB {1} \xBB."},
    {TextId::ExportDone, "The {1} moves were written to {2}.",
     "Les {1} capacit\xE9s ont \xE9t\xE9 \xE9"
     "crites dans {2}."},
    {TextId::ExportDoneWithEffects, "The {1} moves and {2} contest effects were written to {3}.",
     "Les {1} capacit\xE9s et les {2} effets de concours ont \xE9t\xE9 \xE9"
     "crits dans {3}."},
    {TextId::ContestEffectChangedForOne,
     "Contest effect {1} changed for the one move that uses it.",
     "Effet de concours {1} modifi\xE9 pour la seule capacit\xE9 qui l'utilise."},
    {TextId::ContestEffectChangedForMany,
     "Contest effect {1} changed for the {2} moves that use it.",
     "Effet de concours {1} modifi\xE9 pour les {2} capacit\xE9s qui l'utilisent."},
    {TextId::CountByteOne, "{1} byte", "{1} octet"},
    {TextId::CountByteMany, "{1} bytes", "{1} octets"},
    {TextId::OpenImageHint, "Open an image: File > Open, or drop a .gba file here",
     "Ouvrez une image : Fichier > Ouvrir, ou d\xE9posez ici un fichier\xA0.gba"},
    {TextId::RoomAtOffset, "Room at this offset: {1}", "Place \xE0 cette adresse : {1}"},
    {TextId::UsedBy, "Used by {1}", "Utilis\xE9 par {1}"},
    {TextId::FindFreeSpace, "Find Free Space", "Trouver de la place"},
    {TextId::NoFreeSpace, "No free space large enough was found.",
     "Aucune place libre assez grande n'a \xE9t\xE9 trouv\xE9"
     "e."},
    {TextId::NoFreeSpaceMap,
     "No map of free space is known for this game: places are taken from long runs of 0xFF.",
     "Aucune carte de l'espace libre n'est connue pour ce jeu : les places sont prises dans de "
     "longues suites de 0xFF."},
    {TextId::SharedByMoves, "Shared by the {1} moves with this contest effect",
     "Partag\xE9 par les {1} capacit\xE9s ayant cet effet de concours"},
    {TextId::OpenRecent, "Open &Recent",
     "Ouvrir &r\xE9"
     "cent"},
    {TextId::ClearList, "&Clear List", "&Effacer la liste"},
    {TextId::AskBeforeDropping, "&Ask Before Dropping Edits",
     "&Demander avant d'abandonner les modifications"},
    {TextId::RecentFileMissing,
     "The file {1} no longer exists. It has been removed from the list of recent files.",
     "Le fichier {1} n'existe plus. Il a \xE9t\xE9 retir\xE9 de la liste des fichiers "
     "r\xE9"
     "cents."},
    {TextId::SaveChangesQuestion, "Save the changes to {1}?",
     "Enregistrer les modifications de {1} ?"},
    {TextId::Modified, "Modified", "Modifi\xE9"},
    {TextId::EditsDropped, "Unsaved edits to {1} were dropped.",
     "Les modifications non enregistr\xE9"
     "es de {1} ont \xE9t\xE9 abandonn\xE9"
     "es."},
    // What opening found beside image {1}: its journal {2}, the trace of a write that never
    // finished.
    {TextId::JournalPutBack,
     "The last write to {1} did not finish (the program stopped while it was writing). Brastel "
     "put back the bytes it had changed: the image is as it was before that write.",
     "La derni\xE8re \xE9"
     "criture dans {1} ne s'est pas achev\xE9"
     "e (le programme s'est arr\xEAt\xE9 pendant qu'il \xE9"
     "crivait). Brastel a remis les octets qu'elle avait chang\xE9s : l'image est telle "
     "qu'avant cette \xE9"
     "criture."},
    {TextId::JournalNotThisImage,
     "{2} lies beside {1} but was not written for it. Brastel left both as they are and shows "
     "the image read-only: move {2} away to edit it.",
     "{2} se trouve \xE0 c\xF4t\xE9 de {1} mais n'a pas \xE9t\xE9 \xE9"
     "crit pour elle. Brastel les laisse tels quels et affiche l'image en lecture seule : "
     "d\xE9placez {2} pour la modifier."},
    {TextId::JournalChangedSince,
     "The last write to {1} did not finish, and another program has changed the bytes it was "
     "writing since. Brastel left {1} and {2} as they are and shows the image read-only: move "
     "{2} away to edit it.",
     "La derni\xE8re \xE9"
     "criture dans {1} ne s'est pas achev\xE9"
     "e, et un autre programme a chang\xE9 depuis les octets qu'elle \xE9"
     "crivait. Brastel laisse {1} et {2} tels quels et affiche l'image en lecture seule : "
     "d\xE9placez {2} pour la modifier."},
    {TextId::JournalUnreadable,
     "{2} lies beside {1} but could not be read. Brastel left both as they are and shows the "
     "image read-only.",
     "{2} se trouve \xE0 c\xF4t\xE9 de {1} mais n'a pas pu \xEAtre lu. Brastel les laisse "
     "tels quels et affiche l'image en lecture seule."},
    {TextId::JournalHeldInMemory,
     "The last write to {1} did not finish (the program stopped while it was writing), and {1} "
     "cannot be written now, so its bytes could not be put back. Brastel shows the image as it "
     "was before that write, read-only, and left {2} beside it.",
     "La derni\xE8re \xE9"
     "criture dans {1} ne s'est pas achev\xE9"
     "e (le programme s'est arr\xEAt\xE9 pendant qu'il \xE9"
     "crivait), et {1} ne peut pas \xEAtre \xE9"
     "crit maintenant : ses octets n'ont pas pu \xEAtre remis. Brastel affiche l'image telle "
     "qu'avant cette \xE9"
     "criture, en lecture seule, et laisse {2} \xE0 c\xF4t\xE9."},
    // Said on standard error only: such a journal never let a byte of the image change.
    {TextId::JournalTorn, "{2}, an unfinished journal beside {1}, was removed.",
     "{2}, un journal inachev\xE9 \xE0 c\xF4t\xE9 de {1}, a \xE9t\xE9 supprim\xE9."},
    {TextId::JournalFailed,
     "The file could not be saved: Brastel could not write the journal beside it that keeps "
     "the bytes a write changes until they are all on the disk. Nothing was changed.",
     "Le fichier n'a pas pu \xEAtre sauvegard\xE9 : Brastel n'a pas pu \xE9"
     "crire \xE0 c\xF4t\xE9 le journal qui garde les octets qu'une \xE9"
     "criture change jusqu'\xE0 ce qu'ils soient tous sur le disque. Rien n'a \xE9t\xE9 "
     "modifi\xE9."},
    {TextId::ExportMoves, "&Export Moves\x85", "&Exporter les capacit\xE9s\x85"},
    {TextId::ImportMoves, "&Import Moves\x85", "&Importer des capacit\xE9s\x85"},
    {TextId::MoveTableFilter, "Comma-separated values (*.csv)|*.csv|JSON (*.json)|*.json",
     "Valeurs s\xE9par\xE9"
     "es par des virgules (*.csv)|*.csv|JSON (*.json)|*.json"},
    // {1}, {2} and {3} are counted: "1 move", "2 contest effects", "13 bytes".
    {TextId::ImportQuestion, "Import changes {1} and {2}. Continue?",
     "L'importation modifie {1} et {2}. Continuer ?"},
    {TextId::ImportDone, "Import changed {1} and {2}; {3} of the image changed.",
     "L'importation a modifi\xE9 {1} et {2}, soit {3} dans l'image."},
    {TextId::ImportChangesNothing,
     "The table holds the same values as the image: there is nothing to import.",
     "La table contient les m\xEAmes valeurs que l'image : il n'y a rien \xE0 importer."},
    {TextId::ImportRefused, "The table was not imported; nothing was written.\n{1}",
     "La table n'a pas \xE9t\xE9 import\xE9"
     "e ; rien n'a \xE9t\xE9 \xE9"
     "crit.\n{1}"},
    {TextId::CouldNotReadFile, "The file could not be read.", "Le fichier n'a pas pu \xEAtre lu."},
    {TextId::CouldNotWriteFile, "The file could not be written.",
     "Le fichier n'a pas pu \xEAtre \xE9"
     "crit."},
    {TextId::ExportIsTheImage, "That is the image being read; choose another file.",
     "C'est l'image en cours de lecture : choisissez un autre fichier."},
    {TextId::RefusalWithColumn, "{1}, column {2}: {3}.", "{1}, colonne {2} : {3}."},
    {TextId::RefusalWithoutColumn, "{1}: {2}.", "{1} : {2}."},
    {TextId::PlaceFile, "The file", "Le fichier"},
    {TextId::PlaceLine, "Line {1}", "Ligne {1} du fichier"},
    {TextId::PlaceRow, "Row {1}", "Ligne {1}"},
    {TextId::PlaceRowMove, "Row {1} ({2})", "Ligne {1} ({2})"},
    {TextId::PlaceMoveEntry, "Entry {1} of moves",
     "Entr\xE9"
     "e {1} de moves"},
    {TextId::PlaceEffectEntry, "Entry {1} of contestEffects",
     "Entr\xE9"
     "e {1} de contestEffects"},
    {TextId::PlaceEffect, "Contest effect {1}", "Effet de concours {1}"},
    {TextId::RuleNotUtf8, "the file is not UTF-8 text (save it as CSV UTF-8)",
     "le fichier n'est pas un texte UTF-8 (enregistrez-le en CSV UTF-8)"},
    {TextId::RuleUnclosedQuote, "a quoted cell is never closed",
     "une cellule entre guillemets n'est jamais ferm\xE9"
     "e"},
    {TextId::RuleStrayQuote, "a quote stands inside a cell that is not quoted whole",
     "un guillemet se trouve dans une cellule qui n'est pas enti\xE8rement entre guillemets"},
    {TextId::RuleNotJson, "the text is not valid JSON", "le texte n'est pas du JSON valide"},
    {TextId::RuleNotJsonObject, "the JSON must be one object",
     "le JSON doit \xEAtre un seul objet"},
    {TextId::RuleNotList, "it must hold a list", "elle doit contenir une liste"},
    {TextId::RuleNotObject, "it must be an object", "elle doit \xEAtre un objet"},
    {TextId::RuleNoMoveColumn, "the table has no move column (nor an index column)",
     "la table n'a pas de colonne move (ni de colonne index)"},
    {TextId::RuleUnknownColumn, "the table has no such column", "la table n'a pas cette colonne"},
    {TextId::RuleDuplicateColumn, "the column is named twice",
     "la colonne est nomm\xE9"
     "e deux fois"},
    {TextId::RuleUnnamedColumn, "a column without a name holds values",
     "une colonne sans nom contient des valeurs"},
    {TextId::RuleCellCount, "the row has {1} and the header {2}",
     "la ligne a {1} et l'en-t\xEAte {2}"},
    {TextId::RuleEmpty, "the cell is empty", "la cellule est vide"},
    {TextId::RuleNotNumber, "'{1}' is not a whole number",
     "\xAB {1} \xBB n'est pas un nombre entier"},
    {TextId::RuleOutOfRange, "{1} is outside {2} to {3}", "{1} est hors de {2} \xE0 {3}"},
    {TextId::RuleNotText, "it must be a text", "elle doit \xEAtre un texte"},
    {TextId::RuleNotListed, "'{1}' is not in its list, which takes {2}",
     "\xAB {1} \xBB n'est pas dans sa liste, qui contient {2}"},
    {TextId::RuleNotListedMeant, "'{1}' is not in its list; did you mean '{4}'? It takes {2}",
     "\xAB {1} \xBB n'est pas dans sa liste ; vouliez-vous dire \xAB {4} \xBB ? Elle contient {2}"},
    {TextId::NamesAndMore, "{1} and {2} more (the window's list for that field shows them all)",
     "{1} et {2} autres (la liste de ce champ dans la fen\xEAtre les montre tous)"},
    {TextId::ByteOrderMarkShown, "(byte-order mark)", "(marque d'ordre des octets)"},
    {TextId::RuleBadCharacter, "'{1}' is not a character the game can write",
     "\xAB {1} \xBB n'est pas un caract\xE8re que le jeu peut \xE9"
     "crire"},
    {TextId::RuleNameTooLong, "the name has {1} game characters, at most {2} fit",
     "le nom a {1} caract\xE8res du jeu, {2} au plus y tiennent"},
    {TextId::RuleDescriptionTooLong, "the description has {1} game characters, its room holds {2}",
     "la description a {1} caract\xE8res du jeu, sa place en contient {2}"},
    {TextId::RuleNoFreeSpace,
     "the description has {1} game characters, its room holds {2}, and no free space is left "
     "for it",
     "la description a {1} caract\xE8res du jeu, sa place en contient {2}, et il ne reste pas "
     "d'espace libre pour elle"},
    {TextId::MovedToFreeSpace,
     "{1}: the description, too long for its room of {2}, is moved to free space at {3}.",
     "{1} : la description, trop longue pour sa place de {2}, va dans l'espace libre \xE0 {3}."},
    {TextId::RuleNoContests, "this game has no contests; give no contest value",
     "ce jeu n'a pas de concours ; ne donnez aucune valeur de concours"},
    {TextId::RuleDisagree,
     "it does not agree with column {1} ({2}); give both the same value or leave one of the two "
     "columns out",
     "elle ne s'accorde pas avec la colonne {1} ({2}) ; donnez-leur la m\xEAme valeur ou "
     "retirez l'une des deux colonnes"},
    {TextId::RuleGivenTwice, "the table gives it twice", "la table la donne deux fois"},
    {TextId::RuleReadOnly, "contest-effect descriptions are only shown, never written",
     "les descriptions d'effets de concours sont seulement affich\xE9"
     "es, jamais \xE9"
     "crites"},
    {TextId::RuleSharesDescription,
     "the description written would also change the description of move {1}",
     "la description \xE9"
     "crite changerait aussi celle de la capacit\xE9 {1}"},
    {TextId::RuleDescriptionInHeader,
     "the offset lies inside the cartridge header, where a description cannot go",
     "l'adresse est dans l'en-t\xEAte de la cartouche, o\xF9 une description ne peut pas aller"},
    {TextId::RuleDescriptionInTables,
     "the offset lies inside the game's tables, where a description cannot go",
     "l'adresse est dans les tables du jeu, o\xF9 une description ne peut pas aller"},
    {TextId::RuleDescriptionOverData,
     "the bytes at the offset are not free space, and writing there would overwrite other data",
     "les octets \xE0 cette adresse ne sont pas de l'espace libre, et y \xE9"
     "crire \xE9"
     "craserait d'autres donn\xE9"
     "es"},
    {TextId::CouldNotSaveNothingChanged, "The file could not be saved. Nothing was changed.",
     "Le fichier n'a pas pu \xEAtre sauvegard\xE9. Rien n'a \xE9t\xE9 modifi\xE9."},
    {TextId::CouldNotSaveCompletely, "The file could not be saved completely.",
     "Le fichier n'a pas pu \xEAtre enti\xE8rement sauvegard\xE9."},
    {TextId::CouldNotReadToSave,
     "The file could not be read, so it was not saved. Nothing was changed.",
     "Le fichier n'a pas pu \xEAtre lu, il n'a donc pas \xE9t\xE9 sauvegard\xE9. Rien n'a "
     "\xE9t\xE9 modifi\xE9."},
    {TextId::LandedWritten, "Written: {1}.",
     "\xC9"
     "crit : {1}."},
    {TextId::LandedNotWritten, "Not written: {1}.",
     "Non \xE9"
     "crit : {1}."},
    {TextId::LandedPartly, "Partly written: {1}.",
     "\xC9"
     "crit en partie : {1}."},
    {TextId::MorePartsInDetails, "\x85 and {1} more parts: see Show Details.",
     "\x85 et {1} autres parties : voir Afficher les d\xE9tails."},
    {TextId::MorePartsBelow, "\x85 and {1} more parts, each on a line below.",
     "\x85 et {1} autres parties, chacune sur une ligne ci-dessous."},
    {TextId::MorePartInDetails, "\x85 and 1 more part: see Show Details.",
     "\x85 et 1 autre partie : voir Afficher les d\xE9tails."},
    {TextId::MorePartBelow, "\x85 and 1 more part, on a line below.",
     "\x85 et 1 autre partie, sur une ligne ci-dessous."},
    {TextId::PartName, "the name of {1}", "le nom de {1}"},
    {TextId::PartBattleData, "the battle data of {1}",
     "les donn\xE9"
     "es de combat de {1}"},
    {TextId::PartDescription, "the description of {1}", "la description de {1}"},
    {TextId::PartPointer, "the description pointer of {1}", "le pointeur de description de {1}"},
    {TextId::PartContestData, "the contest data of {1}",
     "les donn\xE9"
     "es de concours de {1}"},
    {TextId::PartContestEffect, "the appeal and jam of contest effect {1}",
     "le charme et le jam de l'effet de concours {1}"},
    {TextId::FileEndsInTables, "The file ends inside the game's tables: nothing was written.",
     "Le fichier s'arr\xEAte au milieu des tables du jeu : rien n'a \xE9t\xE9 \xE9"
     "crit."},
    {TextId::PlaceHeader, "Inside the header: a description cannot go here.",
     "Dans l'en-t\xEAte : une description ne peut pas aller ici."},
    {TextId::PlaceGameTables, "Inside the game's tables: a description cannot go here.",
     "Dans les tables du jeu : une description ne peut pas aller ici."},
    {TextId::PlacePastEnd, "Past the end of the file: a description cannot go here.",
     "Apr\xE8s la fin du fichier : une description ne peut pas aller ici."},
    {TextId::PlaceOtherBytes, "These bytes are not free space: writing here overwrites other data.",
     "Ces octets ne sont pas de l'espace libre : \xE9"
     "crire ici \xE9"
     "crase d'autres donn\xE9"
     "es."},
    {TextId::OverwriteQuestion,
     "The {1} bytes at this offset are not free space. Writing a description here overwrites them. "
     "Write anyway?",
     "Les {1} octets \xE0 cette adresse ne sont pas de l'espace libre. \xC9"
     "crire une description ici les \xE9"
     "crase. \xC9"
     "crire quand m\xEAme ?"},
    {TextId::OverwriteQuestionOne,
     "The byte at this offset is not free space. Writing a description here overwrites it. "
     "Write anyway?",
     "L'octet \xE0 cette adresse n'est pas de l'espace libre. \xC9"
     "crire une description ici l'\xE9"
     "crase. \xC9"
     "crire quand m\xEAme ?"},
    {TextId::Edit, "&Edit",
     "\xC9"
     "&dition"},
    {TextId::Undo, "&Undo", "&Annuler"},
    {TextId::Redo, "&Redo", "&R\xE9tablir"},
    {TextId::UndoWhat, "&Undo {1}", "&Annuler {1}"},
    {TextId::RedoWhat, "&Redo {1}", "&R\xE9tablir {1}"},
    {TextId::WhatSave, "Save of {1}", "la sauvegarde de {1}"},
    {TextId::WhatRepoint, "Repoint of {1}", "le repointage de {1}"},
    {TextId::WhatRename, "Renaming of {1}", "le renommage de {1}"},
    {TextId::WhatImport, "Import of {1}", "l'importation de {1}"},
    {TextId::WhatImportEffects, "Import of {1} and {2}", "l'importation de {1} et {2}"},
    {TextId::KeepBackup, "Keep a &Backup Before Saving", "Garder une &copie avant de sauvegarder"},
    {TextId::BackupsToKeep, "Backups to &Keep", "&Copies \xE0 garder"},
    {TextId::OutOfMemory,
     "Not enough memory to finish this command. Close other programs and try again.",
     "Pas assez de m\xE9moire pour finir cette commande. Fermez d'autres programmes et "
     "r\xE9"
     "essayez."},
    {TextId::BackupFailedQuestion, "A backup of {1} could not be made. Save anyway?",
     "Aucune copie de {1} n'a pu \xEAtre faite. Sauvegarder quand m\xEAme ?"},
    {TextId::BackupNotRegularQuestion,
     "A backup of {1} could not be made: {2} is not a regular file. Save anyway?",
     "Aucune copie de {1} n'a pu \xEAtre faite : {2} n'est pas un fichier ordinaire. "
     "Sauvegarder quand m\xEAme ?"},
    {TextId::RuleTooLarge, "it is larger than {1} MiB, far more than any move table",
     "il d\xE9passe {1} Mio, bien plus que toute table de capacit\xE9s"},
    {TextId::RuleDuplicateKey, "the key appears twice in one object",
     "la cl\xE9 appara\xEEt deux fois dans un m\xEAme objet"},
    {TextId::RuleNumberTooLarge, "'{1}' is too large a number to read",
     "\xAB {1} \xBB est un nombre trop grand pour \xEAtre lu"},
    {TextId::RuleTooManyMoves, "the table gives more moves than the {1} a game has",
     "la table donne plus de capacit\xE9s que les {1} d'un jeu"},
    {TextId::RuleTooManyEffects, "the table gives more contest effects than the {1} a game has",
     "la table donne plus d'effets de concours que les {1} d'un jeu"},
    {TextId::RuleNoKnownColumn,
     "The header holds no known column; is the table separated by commas, semicolons or tabs?",
     "L'en-t\xEAte ne contient aucune colonne connue ; la table est-elle s\xE9par\xE9"
     "e par des virgules, des points-virgules ou des tabulations ?"},
    {TextId::RuleForeignOffsets,
     "The descOffset column seems to come from another image ({1} moves point where this image "
     "has no description): leave the column out to import the rest.",
     "La colonne descOffset semble venir d'une autre image ({1} capacit\xE9s pointent l\xE0 o\xF9 "
     "cette image n'a pas de description) : retirez la colonne pour importer le reste."},
    // Export only: import tells the separator from the header.
    {TextId::MoveTableSaveFilter,
     "Comma-separated values (*.csv)|*.csv|CSV, semicolon (*.csv)|*.csv|JSON (*.json)|*.json",
     "Valeurs s\xE9par\xE9"
     "es par des virgules (*.csv)|*.csv|CSV, point-virgule (*.csv)|*.csv|JSON (*.json)|*.json"},
    // How moves are named wherever a message names one: the games' number, then the name.
    {TextId::MoveNumbered, "move {1}", "capacit\xE9 {1}"},
    {TextId::MoveNamed, "move {1} {2}", "capacit\xE9 {1} {2}"},
    {TextId::EffectNumbered, "contest effect {1}", "effet de concours {1}"},
    {TextId::ChangesOf, "{1}: {2}", "{1} : {2}"},
    // {1} and {2}: counts of moves and of contest effects, singular or plural as the figure is.
    {TextId::DiffSummary, "{1} and {2} differ.", "{1} et {2} diff\xE8rent."},
    {TextId::CountMoveOne, "{1} move", "{1} capacit\xE9"},
    {TextId::CountMoveMany, "{1} moves", "{1} capacit\xE9s"},
    {TextId::CountEffectOne, "{1} contest effect", "{1} effet de concours"},
    {TextId::CountEffectMany, "{1} contest effects", "{1} effets de concours"},
    {TextId::CountCellOne, "{1} cell", "{1} cellule"},
    {TextId::CountCellMany, "{1} cells", "{1} cellules"},
    {TextId::CountCharacterOne, "{1} character", "{1} caract\xE8re"},
    {TextId::CountCharacterMany, "{1} characters", "{1} caract\xE8res"},
    {TextId::SharedByNoMove, "No move has this contest effect yet",
     "Aucune capacit\xE9 n'a encore cet effet de concours"},
    {TextId::SharedByOneMove, "Used by the one move with this contest effect",
     "Utilis\xE9 par la seule capacit\xE9 ayant cet effet de concours"},
    // After a contest effect in a diff: the moves of the second image that use it.
    {TextId::UsedByNone, "(used by no move)", "(utilis\xE9 par aucune capacit\xE9)"},
    {TextId::UsedByOne, "(used by move {1})", "(utilis\xE9 par la capacit\xE9 {1})"},
    {TextId::UsedByMany, "(used by {1}: {2})", "(utilis\xE9 par {1} : {2})"},
    {TextId::ListAndMore, "{1} and {2} more", "{1} et {2} autres"},
    {TextId::FieldDescriptionOffset, "Description offset", "Adresse de la description"},
    {TextId::FieldContestEffect, "Contest effect", "Effet de concours"},
    // The flag bits no box of the window shows.
    {TextId::FieldFlags, "Other flags", "Autres drapeaux"},
    {TextId::ValueYes, "yes", "oui"},
    {TextId::ValueNo, "no", "non"},
    {TextId::GroupBattle, "Battle data",
     "Donn\xE9"
     "es de combat"},
    {TextId::GroupFlags, "Flags", "Drapeaux"},
    {TextId::GroupTexts, "Texts", "Textes"},
    {TextId::GroupContest, "Contest", "Concours"},
    {TextId::GroupContestEffects, "Contest effects", "Effets de concours"},
    {TextId::ColumnMove, "Move", "Capacit\xE9"},
    {TextId::NotInList, "{1} (not in the list)", "{1} (absent de la liste)"},
    {TextId::EnterNumber, "{1}: enter a number from {2} to {3}.",
     "{1} : entrez un nombre de {2} \xE0 {3}."},
    {TextId::HoldsAtMost, "{1} holds at most {2}.", "{1} : au plus {2}."},
    {TextId::HoldsAtLeast, "{1} holds at least {2}.", "{1} : au moins {2}."},
    {TextId::NoRoomLeft,
     "No room left for this description: use Repoint to move it to a larger place.",
     "Plus de place pour cette description : utilisez Repoint pour la d\xE9placer vers une "
     "place plus grande."},
    {TextId::Contents, "&Contents", "&Sommaire"},
    {TextId::HelpCaption, "Brastel Help", "Aide de Brastel"},
    {TextId::MoveNumber, "No. {1}", "N\xB0 {1}"},
}};

// Proves that position i of kEntries holds the TextId whose value is i, which is what lets Table()
// and InterfaceText use the id as a plain index. Only the ids are compared, not the wording. If
// the list is one line short, the last element of the array is value-initialised, so its id is 0,
// which matches no position but the first, and the check fails. One line too many does not compile
// at all, as the array's size is fixed by kTextIdCount.
constexpr bool EntriesFollowTextIdOrder() {
  for (int i = 0; i < kTextIdCount; ++i) {
    // The first mismatch settles it. File, Open and Close have the values 0, 1 and 2; with the
    // Open line left out, position 1 would hold Close, and 2 != 1 returns false.
    if (static_cast<int>(kEntries[i].id) != i) return false;
  }
  return true;
}
// Makes a wrong order a build error instead of wrong captions at run time. To add a text, put its
// TextId in the enumeration and its line in kEntries at the same place; changing just one of the
// two stops the build here.
static_assert(EntriesFollowTextIdOrder(), "interface text entries must follow the TextId order");

// The About text is built from these constants rather than from the std::string globals,
// so that it is right even when first asked for during another file's static
// initialisation.
constexpr std::string_view kProgramName = "Brastel";
// Joined directly to the end of newVersions in the About text and also published as WebAddress, so
// the address shown and the one other code uses come from a single constant.
constexpr std::string_view kWebAddress = "https://github.com/brastel-editor/brastel/releases";
// Shared by both languages, as the word is spelled alike in English and French. The trailing space
// separates it from ProgramVersion, because ComposeAbout puts nothing between the two. A language
// with another word for it would need this moved into AboutLines.
constexpr std::string_view kVersionWord = "Version ";

// The parts of the About text that change with the language; the program name, the word before the
// version, the version and the address are the same for all and stay outside. All members have the
// same type and the constants below fill them by position, so a swapped pair compiles without
// complaint and shows up only as lines in the wrong place. Line breaks do not belong in these
// texts: ComposeAbout adds them.
struct AboutLines {
  std::string_view credit;
  // Written out in words for each language, and nothing derives one from the other or from
  // ProgramVersion. A new date therefore has to be entered in both constants.
  std::string_view releaseDate;
  std::string_view purpose;
  // Has to end with its own space, as in "found at: ", because the address follows at once without
  // a separator.
  std::string_view newVersions;
  // Closes the text: no line break is added after it, so the About text ends with its last
  // character.
  std::string_view acknowledgement;
};

// Five initialisers for the five members, in their order. The last two literals have no comma
// between them and so form one text, the acknowledgement, which is why the first ends with a
// space. A comma slipped in there would give six initialisers and fail to compile.
constexpr AboutLines kEnglishAbout{
    "By the Brastel developers",
    "Released December 15, 2026",
    "This program edits the moves of a generation III Pok\xE9mon game.",
    "New versions of this program can be found at: ",
    "Thanks to the public decompilation projects of the generation III games for the "
    "information on a move's data structure.",
};

// Some words are cut into two literals because a \x escape takes in every hexadecimal digit that
// follows it. In "d\xE9" "cembre" the letters c and e are such digits, so without the cut the
// compiler would read \xE9ce as one number too large for a char. Adjacent literals are joined only
// after their escapes have been read, so the cut leaves no trace in the text. Where the next
// letter is not one of a to f, as the v in "d\xE9veloppeurs", no cut is needed. The same holds for
// the French texts in kEntries.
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

// Lays out the About text for one language: the name on the first line, "Version " and the version
// on the second, then the credit and the release date on a line each. After that come three
// paragraphs parted by blank lines: the purpose, the sentence about new versions with the address
// at its end, and the acknowledgement. The parts are copied into the result, which therefore
// depends on none of the views passed in.
std::string ComposeAbout(const AboutLines& lines) {
  std::string text;
  // The order of this list is the order on the screen. Each separator is spelled
  // std::string_view("\n") because a braced list in a range-based for needs elements of one single
  // type; a bare "\n" among the views is a const char array and would stop the type from being
  // deduced. "\n" ends a line, while "\n\n" also leaves a blank one.
  for (std::string_view part :
       {kProgramName, std::string_view("\n"), kVersionWord, ProgramVersion, std::string_view("\n"),
        lines.credit, std::string_view("\n"), lines.releaseDate, std::string_view("\n\n"),
        lines.purpose, std::string_view("\n\n"), lines.newVersions, kWebAddress,
        std::string_view("\n\n"), lines.acknowledgement}) {
    text += part;
  }
  return text;
}

using TextTable = std::array<LanguageColumns<std::string>, kTextIdCount>;

// The run-time form of kEntries, with slot i holding the texts of the TextId whose value is i. It
// exists because InterfaceText returns const std::string&, which needs real strings to refer to,
// not views. As a static inside the function it is built at the first call, so it is ready even if
// that call comes from another file's static initialiser. The language makes its initialisation
// run once even when several threads arrive together.
const TextTable& Table() {
  // The lambda is called on the spot so that the table can be const and still be filled by a loop.
  // If a copy throws for want of memory, the static does not count as initialised and the next
  // call to Table() builds it again from the start.
  static const TextTable table = [] {
    // The loop assigns just the English and French columns; a further column keeps the value it
    // gets by default here. A new language needs a member in Entry and an assignment in the loop
    // as well.
    TextTable built;
    // Using i both for the entry and for the slot is right only because the static_assert above
    // ties position to id. The slot for TextId::AboutText is filled like the others, with the
    // empty texts of its entry.
    for (int i = 0; i < kTextIdCount; ++i) {
      built[i][InterfaceLanguage::English] = kEntries[i].english;
      built[i][InterfaceLanguage::French] = kEntries[i].french;
    }
    return built;
  }();
  return table;
}

}  // namespace

// Made from the constant that also starts the About text, so the two cannot come to differ. Code
// that runs during static initialisation should not count on this string being built yet, as the
// order between source files is not fixed.
const std::string ProgramName{kProgramName};
// Gives other files the address as a std::string; change kWebAddress, not this line, so that the
// About text follows.
const std::string WebAddress{kWebAddress};
// Stands outside the TextId table and has English wording only, so it is the same in every
// interface language and does not go through InterfaceText. The space after "loop" keeps the two
// joined literals from running together.
const std::string PPWarningText =
    "Be careful not to apply too many PP Ups, otherwise the amount of PP will overflow and loop "
    "around to a low number.";

// Gives the whole About text for a language, composed once and kept for later calls. It works from
// the constexpr pieces and does not touch Table(), so neither depends on the other having been
// built. The reference stays valid after the call, which lets InterfaceText hand it on like a text
// from the table.
const std::string& AboutText(InterfaceLanguage language) {
  // Filled by position, unlike the table, which names each language: English first, then French,
  // then a third column that is given an empty string. The order has to match the columns of
  // LanguageColumns, or a language would show another's text. Both texts are composed at the first
  // call, whichever language was asked for.
  static const LanguageColumns<std::string> texts{
      {ComposeAbout(kEnglishAbout), ComposeAbout(kFrenchAbout), std::string()}};
  return texts[language];
}

// Looks up a text as it stands in the table, placeholders included: TextId::CountByteMany in
// English comes back as "{1} bytes". For a text with places to fill, use the overload that takes
// values. The id must be a real entry below kTextIdCount, because the array index is not checked.
const std::string& InterfaceText(TextId id, InterfaceLanguage language) {
  // Has to come before the table lookup. The About entry in kEntries has two empty texts and is
  // there only to keep the positions in step, so without this line the caller would get an empty
  // string.
  if (id == TextId::AboutText) return AboutText(language);
  // The enumerator's value is the slot number, which the static_assert on kEntries guarantees. The
  // language then picks the column.
  return Table()[static_cast<int>(id)][language];
}

// Looks up a text and fills its places, with {1} taking the first value. TextId::EnterNumber in
// English with "Power", "0" and "255" gives "Power: enter a number from 0 to 255." Choosing
// singular or plural is up to the caller, who can fill CountByteOne or CountByteMany first and
// pass the result on as a value: "13 bytes" as the third value of ImportDone ends that message
// with "13 bytes of the image changed." The result is a new string, not a reference into the
// table.
std::string InterfaceText(TextId id, InterfaceLanguage language,
                          const std::vector<std::string>& values) {
  return FillIn(InterfaceText(id, language), values);
}

// Copies the pattern from left to right and puts values[N-1] where {N} stands. Inserted text is
// not scanned again, so a file name that happens to contain {2} is shown as it is: "{1}: {2}" with
// the values "{2}" and "x" gives "{2}: x". A number may occur more than once, as {2} does in
// JournalNotThisImage, and a value no placeholder asks for is ignored, like the third in
// RuleNotListedMeant. Values are inserted byte for byte, so they should be in the same encoding as
// the pattern.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  // The test on p + 2 comes first so that the two characters after the brace are read only if they
  // exist: for the pattern "{1}", of size 3, p = 0 passes with 2 < 3, while a lone "{" at the end
  // fails and is copied. Just one digit is recognised, which limits a text to nine values; in
  // "{10}" the character at p + 2 is 0 and not a closing brace, so all four characters are copied
  // unchanged.
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    // "{N}" with N from 1 to the number of values; anything else stays as written.
    if (pattern[p] == '{' && p + 2 < pattern.size() && pattern[p + 2] == '}' &&
        pattern[p + 1] >= '1' && pattern[p + 1] <= '9') {
      // Turns the digit into an index from 0: "{3}" gives '3' - '1' = 2. The test for '1' to '9'
      // has already been made, so the difference cannot be negative before it becomes a size_t.
      const auto n = static_cast<std::size_t>(pattern[p + 1] - '1');
      // A placeholder without a value is left visible. With two values, {3} gives n = 2, and 2 < 2
      // is false, so the brace is copied below and the digit and closing brace follow in the next
      // two passes. An empty list of values therefore returns the pattern unchanged.
      if (n < values.size()) {
        text += values[n];
        // Two steps here and one from the loop's ++p pass over the three characters of the
        // placeholder. In "{1} bytes", p goes from 0 to 2 and then to 3, the space. Without this
        // the rest of the placeholder would be copied too, and the value 13 would give "131}
        // bytes".
        p += 2;
        // Skips the copy below, which would otherwise add the closing brace that p now points at
        // and give "13} bytes".
        continue;
      }
    }
    // Reached by ordinary characters, by a brace that opens no placeholder, and by the opening
    // brace of a placeholder that has no value.
    text += pattern[p];
  }
  return text;
}

}  // namespace brastel
