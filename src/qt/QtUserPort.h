#pragma once
// The user port of the real program: modal Qt message boxes, the Qt file dialog and the help
// window.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "forms/UserPort.h"

namespace brastel::qt {

// "Gameboy Advance Rom (*.gba)|*.gba|Any File (*.*)|*.*" as Qt writes it:
// "Gameboy Advance Rom (*.gba);;Any File (*.*)".
QString QtFileFilter(const std::string& filter);
// The extension a Qt name filter's first pattern gives ("csv" for "Table (*.csv *.txt)"); empty
// for "*" or "*.*".
QString FilterExtension(const QString& nameFilter);

class QtUserPort : public forms::UserPort {
 public:
  // The window the boxes belong to when no other window of the program is active.
  void SetWindow(QWidget* window) { window_ = window; }

  forms::MessageAnswer ShowMessage(const forms::MessageBoxRequest& request) override;
  std::optional<std::string> ChooseFileToOpen(const forms::OpenFileRequest& request) override;
  std::optional<forms::SaveFileChoice> ChooseFileToSave(
      const forms::SaveFileRequest& request) override;
  // One help window: asked again, it comes to the front with the page of the language asked.
  void ShowHelp(const forms::HelpRequest& request) override;

 private:
  QWidget* Parent() const;

  QPointer<QWidget> window_;
  QPointer<QWidget> help_;
};

}  // namespace brastel::qt
