#include "forms/Application.h"

#include <cstdint>
#include <limits>
#include <new>
#include <optional>

#include "forms/Form.h"
#include "text/WholeNumber.h"

namespace brastel::forms {

int StrToInt(const std::string& text) {
  const std::optional<std::int64_t> value =
      ParseWholeNumber(text, NumberDigits::Decimal, NumberSign::PlusOrMinus);
  // The range is checked before narrowing: 2147483647 is returned, 2147483648 throws.
  if (value && *value >= std::numeric_limits<int>::min() &&
      *value <= std::numeric_limits<int>::max()) {
    return static_cast<int>(*value);
  }
  throw ConvertError("'" + text + "' is not a valid integer value");
}

MessageAnswer Application::MessageBox(const std::string& text, const std::string& caption,
                                      MessageButtons buttons, int defaultButton,
                                      const std::string& details) {
  return port_.ShowMessage(MessageBoxRequest{text, caption, buttons, defaultButton, details});
}

void Application::ShowException(const std::exception& error) {
  const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
  MessageBox(outOfMemory && !outOfMemoryText.empty() ? outOfMemoryText : error.what(), title);
}

void Application::RunIdle() {
  if (!OnIdle) return;
  // UserEvent calls this outside its own try block, with eventDepth_ still raised. An exception
  // let through here would skip the decrement, and later operations would run as nested ones.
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
