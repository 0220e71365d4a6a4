#pragma once
// The one port through which the program asks the user anything: message boxes, the
// file-open and file-save dialogs, and the help window. The Qt port shows real dialogs; the
// scripted port of the tests records every box and answers from a queue.

#include <optional>
#include <string>

namespace brastel::forms {

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  MessageButtons buttons = MessageButtons::Ok;
  // Index of the default button: 0 the first, 1 the second, 2 the third.
  int defaultButton = 0;
  // A longer text the user may open under the message ("Show Details..."); empty for none.
  std::string details;
};

struct OpenFileRequest {
  // "Gameboy Advance Rom (*.gba)|*.gba|Any File (*.*)|*.*": description|pattern pairs.
  std::string filter;
  std::string defaultExtension;
  // The folder the dialog starts in; empty for the platform's choice.
  std::string initialDirectory;
};

struct SaveFileRequest {
  // Description|pattern pairs, as for opening.
  std::string filter;
  // Added to a name typed without one, without the dot ("csv").
  std::string defaultExtension;
  // The path offered at first; may be empty.
  std::string fileName;
  // The filter offered at first, from 1 as the filter lists them.
  int filterIndex = 1;
};

struct SaveFileChoice {
  std::string path;
  // The filter the user left chosen, from 1.
  int filterIndex = 1;
};

struct HelpRequest {
  // Which page: "en" or "fr", the language of the interface.
  std::string language;
  std::string caption;
};

class UserPort {
 public:
  virtual ~UserPort() = default;
  // Modal: returns when the user has answered.
  virtual MessageAnswer ShowMessage(const MessageBoxRequest& request) = 0;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> ChooseFileToOpen(const OpenFileRequest& request) = 0;
  // The path to write, or nothing when the user cancelled. A port that shows a real dialog
  // asks there before an existing file is replaced.
  virtual std::optional<SaveFileChoice> ChooseFileToSave(const SaveFileRequest& request) = 0;
  // Shows the program's help page beside the window; returns at once.
  virtual void ShowHelp(const HelpRequest& request) = 0;
};

}  // namespace brastel::forms
