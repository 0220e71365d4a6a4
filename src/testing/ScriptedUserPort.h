#pragma once
// The user port of tests and scenarios: records every box it is shown and answers from
// queues set up in advance.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "forms/UserPort.h"

namespace brastel::forms {

// The place (from 1) of the filter described so in "description|pattern|...", 0 when none is.
int FilterIndexOf(const std::string& filter, const std::string& description);

class ScriptedUserPort : public UserPort {
 public:
  MessageAnswer ShowMessage(const MessageBoxRequest& request) override;
  std::optional<std::string> ChooseFileToOpen(const OpenFileRequest& request) override;
  std::optional<SaveFileChoice> ChooseFileToSave(const SaveFileRequest& request) override;
  void ShowHelp(const HelpRequest& request) override { helpShown.push_back(request); }

  // Answers for the next boxes that ask (Yes/No, Yes/No/Cancel); a box with nothing queued
  // gets its default.
  std::deque<MessageAnswer> answers;
  // Answers for the next file dialogs, open or save: a path, or nothing for Cancel. An empty
  // queue cancels.
  std::deque<std::optional<std::string>> files;
  // The description of the filter the user picks in the next save dialog ("JSON (*.json)");
  // nothing keeps the filter offered.
  std::optional<std::string> nextFileType;

  std::vector<MessageBoxRequest> shown;
  std::vector<OpenFileRequest> fileDialogs;
  std::vector<SaveFileRequest> saveDialogs;
  std::vector<HelpRequest> helpShown;

 private:
  std::optional<std::string> NextFile();
};

}  // namespace brastel::forms
