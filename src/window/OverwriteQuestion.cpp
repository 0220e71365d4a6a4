#include "window/OverwriteQuestion.h"

#include <string>

namespace brastel {

bool AskToWriteOver(forms::Application& application, InterfaceLanguage language, int bytes) {
  // A lone terminator is one byte: the sentence is in the singular, verbs and all.
  const std::string question =
      bytes == 1 ? InterfaceText(TextId::OverwriteQuestionOne, language)
                 : InterfaceText(TextId::OverwriteQuestion, language, {std::to_string(bytes)});
  return application.MessageBox(question, InterfaceText(TextId::WarningCaption, language),
                                forms::MessageButtons::YesNo, 1) == forms::MessageAnswer::Yes;
}

}  // namespace brastel
