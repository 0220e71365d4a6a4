// brastel-tables: the move table of an image on the command line.
//
//   brastel-tables dump IMAGE
//   brastel-tables export IMAGE [--format csv|json] [--separator comma|semicolon|tab] [-o FILE]
//   brastel-tables import IMAGE FILE [--dry-run] [--allow-overwrite] [--find-free-space]
//                         [--backup]
//   brastel-tables diff IMAGE_A IMAGE_B [--format text|csv|markdown|json] [--language en|fr]
//                       [--separator comma|semicolon|tab] [--offsets|--no-offsets]
//   brastel-tables check IMAGE [--format text|json]
//   brastel-tables test-image PATH CODE VERSION
//
// Every image is read, and written, through the document, which keeps the write rules.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/ImageDocument.h"
#include "document/ImageStanding.h"
#include "document/JournalText.h"
#include "document/MoveNaming.h"
#include "document/TableDiff.h"
#include "document/TableDiffReport.h"
#include "document/TableExport.h"
#include "document/TableFiles.h"
#include "document/TableReading.h"
#include "document/TextFitReport.h"
#include "document/WriteReportText.h"
#include "image/CommandLine.h"
#include "image/FilePath.h"
#include "image/GameFont.h"
#include "testing/StandardTestImage.h"
#include "text/NearestWord.h"
#include "text/TextUtilities.h"
#include "text/WholeNumber.h"
#include "text/Windows1252.h"
#include "vocabulary/InterfaceText.h"
#include "vocabulary/ProgramVersion.h"

namespace {

using brastel::ImageDocument;

constexpr int kExitUsage = 64;
constexpr int kExitUnreadable = 1;
constexpr int kExitUnsupported = 2;
constexpr int kExitRefused = 3;
// The file ends before the game's tables: it may be cut short.
constexpr int kExitCutShort = 4;
// A fault of the program itself (memory ran out, a bug), as sysexits' EX_SOFTWARE.
constexpr int kExitInternal = 70;
// diff, as cmp and diff do: 1 for differences, 2 for trouble.
constexpr int kExitDifferent = 1;
constexpr int kExitDiffTrouble = 2;
// check, alike: 1 for a text that does not fit, 2 for trouble.
constexpr int kExitDoesNotFit = 1;
constexpr int kExitCheckTrouble = 2;

// Interface texts come in Windows-1252 and the messages here go out as UTF-8, so a text passes
// through this conversion before it is joined to a path or printed.
std::string EnglishText(brastel::TextId id) {
  return brastel::Windows1252ToUtf8(
      brastel::InterfaceText(id, brastel::InterfaceLanguage::English));
}

const std::string kUnsupported = EnglishText(brastel::TextId::UnsupportedImage);
const std::string kIsTheImage = EnglishText(brastel::TextId::ExportIsTheImage);

// Messages go to the error stream, so that a table or JSON piped from the standard output stays
// free of them.
void Warn(const std::string& message) {
  std::cerr << "brastel-tables: " << message << "\n";
}

// Returns the status instead of leaving the program, so that a command can end with "return
// Fail(...)" and its document is still destroyed in the normal way.
int Fail(int status, const std::string& message) {
  Warn(message);
  return status;
}

// An interface text in UTF-8, with path in place of {1}: the path as it was given, whatever
// its bytes, in the words the window uses.
std::string WithPath(brastel::TextId id, const std::string& path) {
  std::string text = EnglishText(id);
  const std::size_t at = text.find("{1}");
  if (at != std::string::npos) text.replace(at, 3, path);
  return text;
}

std::string English(const std::string& text) {
  return brastel::Windows1252ToUtf8(text);
}

// The exit status and message for a path opening refused, or for an image cut short; nullopt
// when the tables were read.
std::optional<int> Unopened(const brastel::OpenOutcome& outcome, const std::string& path) {
  switch (outcome.refusal) {
    case brastel::PathRefusal::None:
      break;
    case brastel::PathRefusal::NotAFile:
      return Fail(kExitUnreadable, WithPath(brastel::TextId::NotAnImageFile, path));
    case brastel::PathRefusal::TooLarge:
      return Fail(kExitUnsupported, WithPath(brastel::TextId::ImageTooLarge, path));
  }
  if (outcome.game != nullptr && outcome.location.cutShortAt) {
    return Fail(kExitCutShort,
                path + ": " +
                    English(brastel::ReadOnlyReason(outcome, brastel::InterfaceLanguage::English)
                                .value_or("")));
  }
  return std::nullopt;
}

// Says on standard error what the game's code seems not to point at.
void WarnOfTables(const brastel::OpenOutcome& outcome, const std::string& path) {
  for (const brastel::TableFinding& finding : outcome.location.findings) {
    if (finding.trust != brastel::TableTrust::NotPointedAt) continue;
    Warn(path + ": " + English(brastel::FindingText(finding, brastel::InterfaceLanguage::English)));
  }
}

// Whether a command may go on with tables that are not trusted: reading them shows what is
// there, but writing at those offsets would corrupt the image.
enum class Unchecked { Warn, Refuse };

// Opens path in document and says on standard error what it found of a journal beside it.
brastel::OpenOutcome OpenDocument(ImageDocument& document, const std::string& path) {
  const brastel::OpenOutcome outcome = document.Open(path);
  const auto name = [](const std::string& file) {
    return brastel::Utf8ToWindows1252(brastel::PathString(std::filesystem::path(file).filename()));
  };
  if (const std::optional<std::string> text = brastel::JournalText(
          document.Recovery().finding, name(path), name(brastel::JournalPath(path)),
          brastel::InterfaceLanguage::English)) {
    Warn(brastel::Windows1252ToUtf8(*text));
  }
  return outcome;
}

// Opens path in document; 0, or, after saying why, the exit status for a file that cannot be
// read, is not a supported image, is cut short, or (when refused) has tables that are not
// trusted.
int OpenImage(ImageDocument& document, const std::string& path, Unchecked unchecked) {
  const brastel::OpenOutcome outcome = OpenDocument(document, path);
  if (const std::optional<int> status = Unopened(outcome, path)) return *status;
  if (outcome.game == nullptr) return Fail(kExitUnsupported, path + ": " + kUnsupported);
  WarnOfTables(outcome, path);
  if (const std::optional<std::string> reason =
          brastel::ReadOnlyReason(outcome, brastel::InterfaceLanguage::English)) {
    const std::string why = path + ": " + English(*reason);
    if (unchecked == Unchecked::Refuse) return Fail(kExitUnsupported, why);
    Warn(why);
  }
  // The journal's text said why.
  if (unchecked == Unchecked::Refuse && document.IsReadOnly()) return kExitRefused;
  return 0;
}

int Dump(const std::string& path) {
  ImageDocument document;
  const brastel::OpenOutcome outcome = OpenDocument(document, path);
  if (const std::optional<int> status = Unopened(outcome, path)) return *status;
  const bool supported = outcome.game != nullptr;
  std::cout << brastel::DumpObject(outcome.header, supported ? &document.Image() : nullptr,
                                   &outcome.location)
                   .dump(2)
            << "\n";
  if (!supported) {
    std::cerr << kUnsupported << "\n";
    return kExitUnsupported;
  }
  WarnOfTables(outcome, path);
  if (const std::optional<std::string> reason =
          brastel::ReadOnlyReason(outcome, brastel::InterfaceLanguage::English)) {
    Warn(path + ": " + English(*reason));
  }
  return std::cout.flush() ? 0 : kExitUnreadable;
}

// The separator a --separator option names: by its name, or as itself (a tab only by its name,
// which a shell makes easier to type).
char SeparatorOf(const std::string& option) {
  if (option == ";" || option == "semicolon") return ';';
  if (option == "tab") return '\t';
  return ',';
}

int Export(const std::string& path, const std::string& format, char separator,
           const std::string& output) {
  ImageDocument document;
  if (const int status = OpenImage(document, path, Unchecked::Warn)) return status;
  const std::string text =
      format == "json"
          ? brastel::ExportJson(document.Header(), document.Image(), &document.Opened().location)
          : brastel::ExportCsv(document.Image(), separator);
  if (output.empty() || output == "-") {
    std::cout << text;
    return std::cout.flush() ? 0 : Fail(kExitUnreadable, "cannot write the standard output");
  }
  switch (brastel::WriteTableFile(output, text, document)) {
    case brastel::TableWrite::Written:
      return 0;
    case brastel::TableWrite::IsTheImage:
      return Fail(kExitUnreadable, output + ": " + kIsTheImage);
    case brastel::TableWrite::NotWritten:
      break;
  }
  return Fail(kExitUnreadable, "cannot write " + output);
}

// Serves both refusals of Import, the one from reading the file and the one from ImportTable. The
// moves of the document are handed over for the wording of the refusal. The closing sentence holds
// only if this is called before anything is written, which a new caller must keep to.
int Refused(const std::string& file, const brastel::ImportRefusal& refusal,
            const ImageDocument& document) {
  return Fail(kExitRefused,
              file + ": " +
                  brastel::Windows1252ToUtf8(brastel::RefusalText(
                      refusal, brastel::InterfaceLanguage::English, &document.Moves())) +
                  " Nothing was written.");
}

struct ImportOptions {
  bool dryRun = false;
  bool allowOverwrite = false;
  bool findFreeSpace = false;
  bool backup = false;
};

// Whether the two arguments of import came the wrong way round: the first is no image of a
// supported game, the second is one. Said as such, it saves the user from reading that a
// table is not a Pokémon image.
// Both are only looked at, not opened as documents: a journal beside the image is for the
// opening that follows, which tells the user what it did with it.
bool ImageAndTableSwapped(const std::string& path, const std::string& file) {
  const auto supported = [](const std::string& name) {
    const auto image = std::make_unique<brastel::GameImage>();
    return brastel::OpenImage(*image, name).game != nullptr;
  };
  return !supported(path) && supported(file);
}

// The fonts of the image at path, read apart from the document, whose streams only it uses.
brastel::FontLoading LoadFonts(const std::string& path, const brastel::ImageHeader& header) {
  brastel::RomInStream in;
  in.Open(path);
  return brastel::LoadGameFonts(in, header.code, header.version);
}

// Says which of the names and descriptions an import writes will not fit a screen of the game:
// the game takes such text all the same, so these are warnings only. An image whose font is
// not known is measured against nothing, and nothing is said.
void WarnOfMisfits(const std::string& path, const brastel::ImageHeader& header,
                   const brastel::MoveTable& before, const brastel::MoveTable& after) {
  const brastel::FontLoading fonts = LoadFonts(path, header);
  if (!fonts.fonts) return;
  for (const brastel::TextMisfit& misfit :
       brastel::CheckChangedTexts(*fonts.fonts, before, after)) {
    Warn("warning: " + brastel::Windows1252ToUtf8(brastel::MisfitText(
                           misfit, after, brastel::InterfaceLanguage::English)));
  }
}

int Import(const std::string& path, const std::string& file, const ImportOptions& options) {
  if (ImageAndTableSwapped(path, file)) {
    return Fail(kExitUsage, "The image comes first: brastel-tables import IMAGE TABLE");
  }
  ImageDocument document;
  if (const int status = OpenImage(document, path, Unchecked::Refuse)) return status;
  document.KeepBackups(options.backup);
  const std::optional<brastel::TableReading> reading = brastel::ReadTableFile(file);
  if (!reading) return Fail(kExitUnreadable, "cannot read " + file);
  if (reading->refusal) return Refused(file, *reading->refusal, document);

  const bool dryRun = options.dryRun;
  const brastel::MoveTable before = document.Moves();
  const brastel::ImportOutcome outcome = document.ImportTable(
      reading->rows, dryRun ? brastel::ImportMode::DryRun : brastel::ImportMode::Write,
      options.allowOverwrite, options.findFreeSpace);
  if (outcome.refusal) return Refused(file, *outcome.refusal, document);
  if (outcome.write == brastel::WriteOutcome::BackupFailed) {
    const brastel::BackupOutcome& backup = document.LastBackup();
    if (backup.result == brastel::BackupResult::NotRegular) {
      return Fail(kExitUnreadable, "cannot make the backup: " + backup.blocking +
                                       " is not a regular file; nothing was written");
    }
    return Fail(kExitUnreadable,
                "cannot make the backup " + document.BackupPath() + "; nothing was written");
  }
  if (outcome.write != brastel::WriteOutcome::Written) {
    const auto english = brastel::InterfaceLanguage::English;
    const std::optional<std::string> said = brastel::WriteReportText(
        document.LastWrite(), document.Moves(), english, brastel::MorePartsIn::LinesBelow);
    const int status =
        Fail(kExitUnreadable,
             path + ": " + brastel::Windows1252ToUtf8(said.value_or("nothing was written")));
    const std::string details =
        brastel::WriteReportDetails(document.LastWrite(), document.Moves(), english);
    if (!details.empty()) std::cerr << brastel::Windows1252ToUtf8(details) << "\n";
    return status;
  }
  WarnOfMisfits(path, document.Header(), before, outcome.plan.moves);
  for (const int i : outcome.plan.movedToFreeSpace) {
    const auto k = static_cast<std::size_t>(i);
    std::cout << brastel::Windows1252ToUtf8(brastel::InterfaceText(
                     brastel::TextId::MovedToFreeSpace, brastel::InterfaceLanguage::English,
                     {brastel::MoveNameText(i, &before, brastel::InterfaceLanguage::English),
                      std::to_string(before[k].room),
                      brastel::ToHex(
                          static_cast<std::uint32_t>(outcome.plan.moves[k].descOffset))}))
              << "\n";
  }
  if (dryRun) {
    const bool contests = document.HasContestTables();
    const auto english = brastel::InterfaceLanguage::English;
    std::cout << brastel::DiffLines(brastel::ReadableChanges(
                                        brastel::DiffTables(
                                            {document.Moves(), document.ContestEffects(), contests},
                                            {outcome.plan.moves, outcome.plan.effects, contests}),
                                        english, &outcome.plan.moves),
                                    english)
              << "moves to change: " << outcome.MovesChanged() << "\n"
              << "contest effects to change: " << outcome.EffectsChanged() << "\n"
              << "bytes to change: " << outcome.bytesWritten << "\n"
              << "dry run: nothing was written\n";
  } else {
    std::cout << "moves changed: " << outcome.MovesChanged() << "\n"
              << "contest effects changed: " << outcome.EffectsChanged() << "\n"
              << "bytes changed: " << outcome.bytesWritten << "\n";
  }
  return std::cout.flush() ? 0 : kExitUnreadable;
}

struct DiffOptions {
  std::string format;
  brastel::InterfaceLanguage language = brastel::InterfaceLanguage::English;
  char separator = ',';
  bool offsets = true;
};

int Diff(const std::string& pathA, const std::string& pathB, const DiffOptions& options) {
  ImageDocument a;
  ImageDocument b;
  if (OpenImage(a, pathA, Unchecked::Warn) != 0 || OpenImage(b, pathB, Unchecked::Warn) != 0) {
    return kExitDiffTrouble;
  }
  if (a.Header().code != b.Header().code) {
    return Fail(kExitDiffTrouble, pathA + " and " + pathB + " hold different games (" +
                                      a.Header().code + ", " + b.Header().code + ")");
  }
  const std::vector<brastel::FieldChange> changes =
      brastel::DiffTables({a.Moves(), a.ContestEffects(), a.HasContestTables()},
                          {b.Moves(), b.ContestEffects(), b.HasContestTables()}, options.offsets);
  if (options.format == "json") {
    std::cout << brastel::DiffJson(changes).dump(2) << "\n";
  } else {
    const std::vector<brastel::ReadableChange> readable =
        brastel::ReadableChanges(changes, options.language, &b.Moves());
    if (options.format == "csv") {
      std::cout << brastel::DiffCsv(readable, options.language, options.separator);
    } else if (options.format == "markdown") {
      std::cout << brastel::DiffMarkdown(readable, options.language);
    } else {
      std::cout << brastel::DiffText(readable, options.language);
    }
  }
  if (!std::cout.flush()) return Fail(kExitDiffTrouble, "cannot write the standard output");
  return changes.empty() ? 0 : kExitDifferent;
}

int Check(const std::string& path, const std::string& format) {
  ImageDocument document;
  if (OpenImage(document, path, Unchecked::Warn) != 0) return kExitCheckTrouble;
  const brastel::FontLoading fonts = LoadFonts(path, document.Header());
  if (!fonts.fonts) {
    return Fail(kExitCheckTrouble, path + ": " +
                                       brastel::Windows1252ToUtf8(brastel::FontProblemText(
                                           fonts.problem, brastel::InterfaceLanguage::English)));
  }
  const std::vector<brastel::TextMisfit> misfits = brastel::CheckTableTexts(
      *fonts.fonts, document.Moves(), document.ContestEffects(), document.HasContestTables());
  if (format == "json") {
    std::cout << brastel::MisfitJson(misfits, document.Moves()).dump(2) << "\n";
  } else {
    for (const brastel::TextMisfit& misfit : misfits) {
      std::cout << brastel::Windows1252ToUtf8(brastel::MisfitText(
                       misfit, document.Moves(), brastel::InterfaceLanguage::English))
                << "\n";
    }
  }
  if (!std::cout.flush()) return Fail(kExitCheckTrouble, "cannot write the standard output");
  return misfits.empty() ? 0 : kExitDoesNotFit;
}

// A byte in decimal or, with 0x, in hexadecimal.
bool ParseVersion(std::string_view text, std::uint8_t& version) {
  // Read as 64 bits, so that a number too large for a byte is still seen as it is and can be
  // refused.
  const std::optional<std::int64_t> value =
      brastel::ParseWholeNumber(text, brastel::NumberDigits::DecimalOrHex);
  // The range is checked before the cast, which would turn 256 into 0 and 257 into 1. On failure
  // version keeps the value it had.
  if (!value || *value > 255) return false;
  version = static_cast<std::uint8_t>(*value);
  return true;
}

int TestImage(const std::string& path, const std::string& code, std::string_view versionText) {
  std::uint8_t version = 0;
  if (!ParseVersion(versionText, version)) {
    return Fail(kExitUsage, "VERSION must be 0..255 (decimal or 0x hexadecimal), not '" +
                                std::string(versionText) + "'");
  }
  // Never over a file: a cartridge image given by mistake would be gone.
  switch (brastel::CreateStandardTestImage(brastel::DiskFiles(), path, code, version)) {
    case brastel::NewImageOutcome::Written:
      return 0;
    case brastel::NewImageOutcome::NameTaken:
      return Fail(kExitUnreadable, path + " exists; give the path of a new file");
    case brastel::NewImageOutcome::NotWritten:
      break;
  }
  return Fail(kExitUnreadable, "cannot write " + path);
}

int Run(int argc, char** argv) {
  brastel::UseBinaryStandardStreams();
  // Arguments as UTF-8 whatever the platform's own encoding, the program name first.
  std::vector<std::string> args = brastel::CommandLineArguments(argc, argv);
  CLI::App app{"The move table of a generation III Pok\xC3\xA9mon image.", "brastel-tables"};
  // A path may begin with a slash, also on Windows, where CLI11 would take it for an option.
  app.allow_windows_style_options(false);
  app.require_subcommand(1);
  app.set_version_flag("--version", "brastel-tables " + std::string(brastel::ProgramVersion),
                       "Print the program's version and exit");
  app.footer(
      "Exit status: 0 done; 1 a file cannot be read or written; 2 the image is not supported; "
      "3 import refused the table (nothing written); 4 the file ends before the game's tables "
      "(it may be cut short); 64 a usage error; 70 an internal error "
      "(such as running out of memory). diff: 0 no difference, 1 differences, 2 trouble. check: 0 "
      "every text fits, 1 some text "
      "does not fit, 2 trouble (such as an image whose font is not known).");

  std::string image;
  std::string imageB;
  std::string file;
  std::string output;
  std::string format;
  std::string separator = ",";
  std::string language = "en";
  std::string code;
  std::string version;
  ImportOptions importOptions;

  CLI::App* dump = app.add_subcommand("dump", "Print what opening IMAGE loads, as JSON.");
  dump->add_option("IMAGE", image, "the image")->required();

  CLI::App* exporting =
      app.add_subcommand("export", "Write all 354 moves of IMAGE as CSV or JSON.");
  exporting->add_option("IMAGE", image, "the image")->required();
  exporting->add_option("--format", format, "csv (the default) or json")
      ->check(CLI::IsMember({"csv", "json"}));
  const auto separatorOption = [&separator](CLI::App* command, const std::string& what) {
    return command
        ->add_option("--separator", separator,
                     "what separates the cells of " + what +
                         ": comma (the default), semicolon (as spreadsheets in many European "
                         "locales) or tab; , and ; are taken too")
        ->type_name("comma|semicolon|tab")
        ->check(CLI::IsMember({"comma", "semicolon", "tab", ",", ";"}).description(""));
  };
  CLI::Option* exportSeparator = separatorOption(exporting, "a CSV table");
  exporting->add_option("-o,--output", output, "the file to write (default: standard output)");

  CLI::App* importing = app.add_subcommand(
      "import",
      "Write the values of a CSV or JSON table into IMAGE; nothing when a row is wrong. Warns "
      "of each name or description written that will not fit a screen of the game, when the "
      "image's font is known.");
  importing->add_option("IMAGE", image, "the image")->required();
  importing->add_option("FILE", file, "the table")->required();
  importing->add_flag("--dry-run", importOptions.dryRun,
                      "show what would change and write nothing");
  importing->add_flag("--allow-overwrite", importOptions.allowOverwrite,
                      "let a descOffset lead to bytes that are not free space (0xFF), for fewer "
                      "than five moves (more are taken for another image's offsets)");
  importing->add_flag("--find-free-space", importOptions.findFreeSpace,
                      "move a description too long for its room to the next free space, as Find "
                      "Free Space and OK in the window would (each one moved is named)");
  importing->add_flag("--backup", importOptions.backup,
                      "copy IMAGE to IMAGE.bak before writing into it (the older copy "
                      "becomes IMAGE.1.bak, and so on up to IMAGE.2.bak)");

  CLI::App* diff =
      app.add_subcommand("diff", "Show the values that differ between two images of one game.");
  diff->add_option("IMAGE_A", image, "the first image")->required();
  diff->add_option("IMAGE_B", imageB, "the second image")->required();
  diff->add_option("--format", format,
                   "text (the default, one line per move and a summary), csv (one row per "
                   "changed field), markdown (a table per group of fields) or json")
      ->check(CLI::IsMember({"text", "csv", "markdown", "json"}));
  diff->add_option("--language", language, "en (the default) or fr: the names of fields and values")
      ->check(CLI::IsMember({"en", "fr"}));
  CLI::Option* diffSeparator = separatorOption(diff, "the CSV");
  bool showOffsets = false;
  bool hideOffsets = false;
  diff->add_flag("--offsets", showOffsets,
                 "show where each description lies (the default, except for markdown)");
  diff->add_flag("--no-offsets", hideOffsets,
                 "leave out where descriptions lie, so that two revisions of one game compare by "
                 "what the moves show (the default for markdown)");

  CLI::App* check = app.add_subcommand(
      "check",
      "List every move name, description and contest-effect description of IMAGE that does not "
      "fit a screen of its game: which screen, which line, its width and the limit, measured "
      "in the image's own font.");
  check->add_option("IMAGE", image, "the image")->required();
  check->add_option("--format", format, "text (the default, one line per problem) or json")
      ->check(CLI::IsMember({"text", "json"}));

  CLI::App* testImage =
      app.add_subcommand("test-image", "Write the standard 16 MiB test image to PATH, a new file.");
  testImage->add_option("PATH", image, "the file to write")->required();
  testImage->add_option("CODE", code, "four characters of the header")->required();
  testImage->add_option("VERSION", version, "the version byte, 0..255")->required();

  // A first word that names no command is most likely a slip: CLI11 would only say that a
  // command is required.
  std::vector<std::string_view> commands;
  for (const CLI::App* command : app.get_subcommands({})) commands.push_back(command->get_name());
  if (args.size() > 1 && !args[1].starts_with('-') &&
      std::find(commands.begin(), commands.end(), args[1]) == commands.end()) {
    const std::optional<std::string_view> meant = brastel::NearestWord(args[1], commands);
    if (meant)
      return Fail(kExitUsage,
                  "Unknown command " + args[1] + "; did you mean " + std::string(*meant) + "?");
    // Listed from the commands themselves, so that a new one is never left out.
    std::string listed;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      if (i > 0) listed += i + 1 == commands.size() ? " and " : ", ";
      listed += commands[i];
    }
    return Fail(kExitUsage, "Unknown command " + args[1] + "; the commands are " + listed +
                                " (brastel-tables --help tells more).");
  }

  try {
    // CLI11 takes the arguments last first, without the program name.
    std::vector<std::string> reversed(args.rbegin(), args.rend() - 1);
    app.parse(reversed);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version);
  } catch (const CLI::ParseError& error) {
    return Fail(kExitUsage, std::string(error.what()) + " (brastel-tables --help tells more)");
  }

  // export writes CSV unless told otherwise; diff, text.
  const bool csv = format == "csv" || (exporting->parsed() && format.empty());
  if ((exportSeparator->count() > 0 || diffSeparator->count() > 0) && !csv) {
    return Fail(kExitUsage, "--separator is for --format csv (brastel-tables --help tells more)");
  }
  if (showOffsets && hideOffsets) {
    return Fail(
        kExitUsage,
        "--offsets and --no-offsets ask opposite things (brastel-tables --help tells more)");
  }
  if (dump->parsed()) return Dump(image);
  if (exporting->parsed()) return Export(image, format, SeparatorOf(separator), output);
  if (importing->parsed()) return Import(image, file, importOptions);
  if (check->parsed()) return Check(image, format);
  if (diff->parsed()) {
    // A changelog is about what the moves do, not where the game keeps their texts.
    const bool offsets = showOffsets || (!hideOffsets && format != "markdown");
    return Diff(image, imageB,
                {format,
                 language == "fr" ? brastel::InterfaceLanguage::French
                                  : brastel::InterfaceLanguage::English,
                 SeparatorOf(separator), offsets});
  }
  return TestImage(image, code, version);
}

}  // namespace

int main(int argc, char** argv) {
  // Every way out has a status --help names: what escapes a command is said, never thrown on
  // to the runtime, which would abort without a word a script could read.
  try {
    // Exceptions from the commands come up to here; failures they foresee are returned as a status
    // instead.
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    // Must stand before the handler for std::exception, its base class, which would otherwise take
    // it and report an internal error.
    return Fail(kExitInternal, "out of memory");
  } catch (const std::exception& error) {
    return Fail(kExitInternal, std::string("internal error: ") + error.what());
  } catch (...) {
    return Fail(kExitInternal, "internal error");
  }
}
