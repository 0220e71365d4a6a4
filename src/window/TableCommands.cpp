// The whole move table at once: export to CSV or JSON, and import with its question.

#include <cctype>

#include "document/TableDiff.h"
#include "document/TableDiffReport.h"
#include "document/TableExport.h"
#include "document/TableFiles.h"
#include "document/TableReading.h"
#include "document/WriteReportText.h"
#include "text/Windows1252.h"
#include "vocabulary/CountedText.h"
#include "window/MainForm.h"
#include "window/ShownText.h"

namespace brastel {

namespace {

bool EndsWithJson(const std::string& path) {
  if (path.size() < 5) return false;
  std::string end = path.substr(path.size() - 5);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".json";
}

}  // namespace

std::string TMainForm::MovesCounted(long long count) const {
  return CountedText(count, TextId::CountMoveOne, TextId::CountMoveMany, state_.Language);
}

std::string TMainForm::EffectsCounted(long long count) const {
  return CountedText(count, TextId::CountEffectOne, TextId::CountEffectMany, state_.Language);
}

void TMainForm::ExportMoves1Click() {
  const ImageDocument& document = state_.Document;
  if (!document.IsOpen() || !ExportMovesDialog.Execute()) return;
  const std::string& path = ExportMovesDialog.FileName;
  // The second file type of the dialog is "CSV, semicolon".
  const char separator = ExportMovesDialog.FilterIndex == 2 ? ';' : ',';
  const std::string text = EndsWithJson(path) ? ExportJson(document.Header(), document.Image(),
                                                           &document.Opened().location)
                                              : ExportCsv(document.Image(), separator);
  switch (WriteTableFile(path, text, document)) {
    case TableWrite::Written: {
      // A result, not a warning: the box is the program's own.
      const std::string name = ShownFileName(path);
      const std::string moves = std::to_string(document.Moves().size());
      App().MessageBox(document.HasContestTables()
                           ? Text(TextId::ExportDoneWithEffects,
                                  {moves, std::to_string(document.ContestEffects().size()), name})
                           : Text(TextId::ExportDone, {moves, name}),
                       ProgramName);
      break;
    }
    case TableWrite::IsTheImage:
      ShowAttention(Text(TextId::ExportIsTheImage));
      break;
    case TableWrite::NotWritten:
      ShowAttention(Text(TextId::CouldNotWriteFile));
      break;
  }
}

void TMainForm::ImportMoves1Click() {
  ImageDocument& document = state_.Document;
  if (!document.IsOpen() || !ImportMovesDialog.Execute()) return;
  const std::optional<TableReading> reading = ReadTableFile(ImportMovesDialog.FileName);
  if (!reading) {
    ShowAttention(Text(TextId::CouldNotReadFile));
    return;
  }
  const auto refused = [this, &document](const ImportRefusal& refusal) {
    ShowAttention(
        Text(TextId::ImportRefused, {RefusalText(refusal, state_.Language, &document.Moves())}));
  };
  if (reading->refusal) {
    refused(*reading->refusal);
    return;
  }
  // Every row is checked, and the changes counted, before the user is asked anything.
  const ImportOutcome planned = document.ImportTable(reading->rows, ImportMode::DryRun);
  if (planned.refusal) {
    refused(*planned.refusal);
    return;
  }
  // A plan the image cannot take (a file that ends inside its tables) is told before the
  // question, which would otherwise ask about a write that cannot happen.
  if (planned.write == WriteOutcome::Refused) {
    ShowWriteOutcome(planned.write);
    return;
  }
  const std::string moves = MovesCounted(planned.MovesChanged());
  const std::string effects = EffectsCounted(planned.EffectsChanged());
  if (planned.MovesChanged() == 0 && planned.EffectsChanged() == 0) {
    ShowAttention(Text(TextId::ImportChangesNothing));
    return;
  }
  // The question lists what changes, as the command line's dry run does, a contest effect with
  // the moves that will use it once imported.
  const bool contests = document.HasContestTables();
  const std::string details = DiffDetailsText(
      ReadableChanges(DiffTables({document.Moves(), document.ContestEffects(), contests},
                                 {planned.plan.moves, planned.plan.effects, contests}),
                      state_.Language, &planned.plan.moves),
      state_.Language);
  if (App().MessageBox(Text(TextId::ImportQuestion, {moves, effects}), Text(TextId::WarningCaption),
                       forms::MessageButtons::YesNo, 1, details) != forms::MessageAnswer::Yes) {
    return;
  }
  ImportOutcome outcome;
  WriteAskingForBackup([&] {
    outcome = document.ImportTable(reading->rows);
    return outcome.write;
  });
  if (outcome.refusal) {
    refused(*outcome.refusal);
    return;
  }
  if (ShowWriteOutcome(outcome.write)) {
    App().MessageBox(
        Text(TextId::ImportDone,
             {MovesCounted(outcome.MovesChanged()), EffectsCounted(outcome.EffectsChanged()),
              CountedText(static_cast<long long>(outcome.bytesWritten), TextId::CountByteOne,
                          TextId::CountByteMany, state_.Language)}),
        ProgramName);
  }
  // The list and the selected move show what the file now holds.
  if (!WroteNothing(outcome.write)) UpdateMoveListBox();
}

}  // namespace brastel
