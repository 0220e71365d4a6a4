#pragma once
// The application object: the user port, the forms, and the standard display of an
// exception that escapes an event handler.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/MemorySettings.h"
#include "forms/SettingsPort.h"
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
  // Without a settings port the application remembers its settings for this run only.
  explicit Application(UserPort& port, SettingsPort* settings = nullptr)
      : port_(port), settings_(settings != nullptr ? *settings : memorySettings_) {}
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  UserPort& Port() { return port_; }
  SettingsPort& Settings() { return settings_; }
  // The caption of the standard exception display.
  std::string title;
  // What that display says when an operation ran out of memory, in the user's language: the
  // library's own text for it ("std::bad_alloc") tells a user nothing. Unset, that text.
  std::string outOfMemoryText;

  MessageAnswer MessageBox(const std::string& text, const std::string& caption,
                           MessageButtons buttons = MessageButtons::Ok, int defaultButton = 0,
                           const std::string& details = {});
  void ShowException(const std::exception& error);

  // Runs what a user operation sets off; an exception that escapes it is shown and the
  // program goes on, as the platform's message loop does. Nested calls run directly, so an
  // exception travels out to the outermost user operation. Once the outermost one is over,
  // OnIdle runs.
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
    RunIdle();
    --eventDepth_;
  }

  // Runs whenever the program has dealt with what the user did and waits for more: the place
  // to bring what the window shows about its state up to date.
  std::function<void()> OnIdle;

  void RegisterForm(Form& form) { forms_.push_back(&form); }
  const std::vector<Form*>& Forms() const { return forms_; }
  // The modal form that is up, if any: the others take no input meanwhile.
  Form* ModalForm() const;
  bool AcceptsInput(const Form& form) const;

  bool Terminated() const { return terminated_; }
  void Terminate() { terminated_ = true; }

 private:
  void RunIdle();

  UserPort& port_;
  MemorySettings memorySettings_;
  SettingsPort& settings_;
  std::vector<Form*> forms_;
  int eventDepth_ = 0;
  bool terminated_ = false;
};

}  // namespace brastel::forms
