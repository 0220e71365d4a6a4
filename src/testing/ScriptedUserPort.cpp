/*
 * Stands in for the user: each request is recorded before it is answered, so a test can check what
 * was asked even when the answer was Cancel. Open and save dialogs draw from the same files queue,
 * so entries must be queued in the order the dialogs appear.
 */
#include "testing/ScriptedUserPort.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brastel::forms {

MessageAnswer ScriptedUserPort::ShowMessage(const MessageBoxRequest& request) {
  shown.push_back(request);
  // A box with only OK takes nothing from the queue, so the answers stay lined up with the boxes
  // that ask.
  if (request.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  if (!answers.empty()) {
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  switch (request.defaultButton) {
    case 0:
      return MessageAnswer::Yes;
    case 1:
      return MessageAnswer::No;
    default:
      return request.buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel
                                                            : MessageAnswer::No;
  }
}

std::optional<std::string> ScriptedUserPort::ChooseFileToOpen(const OpenFileRequest& request) {
  fileDialogs.push_back(request);
  return NextFile();
}

std::optional<SaveFileChoice> ScriptedUserPort::ChooseFileToSave(const SaveFileRequest& request) {
  saveDialogs.push_back(request);
  // Used up even when the dialog is cancelled, so the choice cannot leak into a later save.
  const std::optional<std::string> type = std::exchange(nextFileType, std::nullopt);
  std::optional<std::string> file = NextFile();
  if (!file) return std::nullopt;
  SaveFileChoice choice{*file, request.filterIndex};
  if (type) {
    const int index = FilterIndexOf(request.filter, *type);
    if (index == 0) {
      throw std::runtime_error("the save dialog offers no file type \"" + *type + "\"");
    }
    choice.filterIndex = index;
  }
  return choice;
}

int FilterIndexOf(const std::string& filter, const std::string& description) {
  // Descriptions stand at the even places of "description|pattern|description|pattern".
  int index = 0;
  // In "A|*.a|B|*.b", "B" stands at place 2 and gives index 2. When no bar is left, from becomes
  // size + 1 and ends the loop.
  std::size_t from = 0;
  for (int place = 0; from <= filter.size(); ++place) {
    const std::size_t bar = std::min(filter.find('|', from), filter.size());
    if (place % 2 == 0) {
      ++index;
      if (filter.compare(from, bar - from, description) == 0) return index;
    }
    from = bar + 1;
  }
  return 0;
}

std::optional<std::string> ScriptedUserPort::NextFile() {
  if (files.empty()) return std::nullopt;
  std::optional<std::string> file = files.front();
  files.pop_front();
  return file;
}

}  // namespace brastel::forms
