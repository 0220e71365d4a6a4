#include "forms/Application.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "forms/Form.h"

namespace brastel::forms {

int StrToInt(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  const bool hasDigits = i < text.size();
  long long value = 0;
  bool valid = hasDigits;
  for (; valid && i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') {
      valid = false;
      break;
    }
    value = value * 10 + (c - '0');
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) valid = false;
  }
  if (valid) {
    if (negative) value = -value;
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value);
    }
  }
  throw ConvertError("'" + text + "' is not a valid integer value");
}

MessageAnswer Application::MessageBox(const std::string& text, const std::string& caption,
                                      MessageButtons buttons, int defaultButton,
                                      const std::string& details) {
  return port_.ShowMessage(MessageBoxRequest{text, caption, buttons, defaultButton, details});
}

void Application::ShowException(const std::exception& error) {
  MessageBox(error.what(), title);
}

void Application::RunIdle() {
  if (!OnIdle) return;
  try {
    OnIdle();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

Form* Application::ModalForm() const {
  for (Form* form : forms_) {
    if (form->Visible() && form->Modal()) return form;
  }
  return nullptr;
}

bool Application::AcceptsInput(const Form& form) const {
  const Form* modal = ModalForm();
  return modal == nullptr || modal == &form;
}

}  // namespace brastel::forms
