#include "qt/QtUserPort.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <algorithm>

#include "qt/FilePathText.h"
#include "qt/HelpWindow.h"
#include "qt/Windows1252.h"

namespace brastel::qt {

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = FromWindows1252(filter).split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // Qt reads the patterns from the parentheses of the description, so they must be the
    // entry's own patterns, separated by spaces.
    const qsizetype open = description.lastIndexOf(u'(');
    if (open > 0 && description.endsWith(u')')) description = description.left(open).trimmed();
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    entries.append(description + QStringLiteral(" (") + patterns.simplified() + u')');
  }
  return entries.join(QStringLiteral(";;"));
}

QString FilterExtension(const QString& nameFilter) {
  const qsizetype open = nameFilter.lastIndexOf(u'(');
  const qsizetype close = nameFilter.lastIndexOf(u')');
  if (open < 0 || close <= open) return {};
  const QString first = nameFilter.mid(open + 1, close - open - 1).simplified().section(u' ', 0, 0);
  if (!first.startsWith(QStringLiteral("*."))) return {};
  const QString extension = first.mid(2);
  return extension.contains(u'*') ? QString() : extension;
}

QWidget* QtUserPort::Parent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return window_;
}

forms::MessageAnswer QtUserPort::ShowMessage(const forms::MessageBoxRequest& request) {
  QMessageBox box(Parent());
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(FromWindows1252(request.caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(FromWindows1252(request.text));
  // Qt adds the button that opens it, "Show Details...".
  if (!request.details.empty()) box.setDetailedText(FromWindows1252(request.details));
  const QMessageBox::StandardButton order[] = {QMessageBox::Yes, QMessageBox::No,
                                               QMessageBox::Cancel};
  switch (request.buttons) {
    case forms::MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      break;
    case forms::MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(order[request.defaultButton == 1 ? 1 : 0]);
      box.setEscapeButton(QMessageBox::No);
      break;
    case forms::MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(order[std::clamp(request.defaultButton, 0, 2)]);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (request.buttons == forms::MessageButtons::Ok) return forms::MessageAnswer::Ok;
  if (clicked == box.button(QMessageBox::Yes)) return forms::MessageAnswer::Yes;
  if (clicked == box.button(QMessageBox::No)) return forms::MessageAnswer::No;
  // The close box and Escape: the box's escape button, Cancel where it has one.
  return request.buttons == forms::MessageButtons::YesNoCancel ? forms::MessageAnswer::Cancel
                                                               : forms::MessageAnswer::No;
}

std::optional<std::string> QtUserPort::ChooseFileToOpen(const forms::OpenFileRequest& request) {
  const QString path = QFileDialog::getOpenFileName(
      Parent(), QString(), PathText(request.initialDirectory), QtFileFilter(request.filter));
  if (path.isEmpty()) return std::nullopt;
  // A path is the file system's bytes, not a text of the program.
  return PathBytes(path);
}

std::optional<forms::SaveFileChoice> QtUserPort::ChooseFileToSave(
    const forms::SaveFileRequest& request) {
  QFileDialog dialog(Parent());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QStringList filters = QtFileFilter(request.filter).split(QStringLiteral(";;"));
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(FromWindows1252(request.defaultExtension));
  // A name typed without an extension takes the one of the filter chosen, so that choosing
  // the JSON filter writes a .json file.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) {
                     const QString extension = FilterExtension(filter);
                     if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
                   });
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  }
  if (!request.fileName.empty()) {
    dialog.selectFile(PathText(request.fileName));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Two filters may name the same patterns ("CSV, semicolon (*.csv)"): the chosen one is
  // known by its place, not by its text.
  const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
  return forms::SaveFileChoice{PathBytes(dialog.selectedFiles().front()),
                               chosen >= 0 ? static_cast<int>(chosen) + 1 : 1};
}

void QtUserPort::ShowHelp(const forms::HelpRequest& request) {
  // The page of another language replaces the one open, where the user left the window.
  QRect placed;
  if (help_ != nullptr) {
    placed = help_->geometry();
    help_->close();
  }
  help_ = CreateHelpWindow(QString::fromLatin1(request.language), FromWindows1252(request.caption));
  if (placed.isValid()) help_->setGeometry(placed);
  help_->show();
  help_->raise();
  help_->activateWindow();
  // The keys that move through the page work at once, without a click into it first.
  help_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace brastel::qt
