#pragma once
// The application object: the user port, the forms, and the standard display of an
// exception that escapes an event handler.

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/UserPort.h"

namespace brastel::forms {

class Form;

// The platform's conversion error.
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text to a signed 32-bit integer: optional sign, decimal digits; anything else, or a
// value that does not fit, raises "'%s' is not a valid integer value".
int StrToInt(const std::string& text);

class Application {
 public:
  explicit Application(UserPort& port) : port_(port) {}
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  UserPort& Port() { return port_; }
  // The caption of the standard exception display.
  std::string title;

  MessageAnswer MessageBox(const std::string& text, const std::string& caption,
                           MessageButtons buttons = MessageButtons::Ok, int defaultButton = 0);
  void ShowException(const std::exception& error);

  // Runs what a user operation sets off; an exception that escapes it is shown and the
  // program goes on, as the platform's message loop does. Nested calls run directly, so an
  // exception travels out to the outermost user operation.
  template <typename F>
  void UserEvent(F&& handler) {
    if (eventDepth_ > 0) {
      handler();
      return;
    }
    ++eventDepth_;
    try {
      handler();
    } catch (const std::exception& error) {
      ShowException(error);
    }
    --eventDepth_;
  }

  void RegisterForm(Form& form) { forms_.push_back(&form); }
  const std::vector<Form*>& Forms() const { return forms_; }
  // The modal form that is up, if any: the others take no input meanwhile.
  Form* ModalForm() const;
  bool AcceptsInput(const Form& form) const;

  bool Terminated() const { return terminated_; }
  void Terminate() { terminated_ = true; }

 private:
  UserPort& port_;
  std::vector<Form*> forms_;
  int eventDepth_ = 0;
  bool terminated_ = false;
};

}  // namespace brastel::forms
