/*
 * Plays the user from prepared queues, taking each entry once from the front. Requests are
 * recorded before a reply is picked. Open and save dialogs share one file queue, so its entries
 * must follow the order of the dialogs.
 */
#include "forms/ScriptedUserPort.h"

namespace brastel::forms {

MessageAnswer ScriptedUserPort::ShowMessage(const MessageBoxRequest& request) {
  shown.push_back(request);
  // A box with only OK uses up no queued answer.
  if (request.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  if (!answers.empty()) {
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // With no answers left the default button, counted from 0, decides: 2 gives Cancel only when the
  // box has that button.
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

std::optional<std::string> ScriptedUserPort::ChooseFileToSave(const SaveFileRequest& request) {
  saveDialogs.push_back(request);
  return NextFile();
}

std::optional<std::string> ScriptedUserPort::NextFile() {
  if (files.empty()) return std::nullopt;
  std::optional<std::string> file = files.front();
  files.pop_front();
  return file;
}

}  // namespace brastel::forms
