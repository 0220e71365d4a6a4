// Edits and memos: the model's text shown, and the user's typing handed to the model as one
// replacement at a time.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "qt/FormView.h"
#include "qt/TextDifference.h"
#include "qt/Windows1252.h"

namespace brastel::qt {
namespace {

// The memo's document as one text: line breaks as "\n", and no other character replaced.
QString DocumentText(const QPlainTextEdit& memo) {
  // toPlainText would turn no-break spaces into ordinary ones, and the text would then differ from
  // the model's. Each replacement below is one character for one, so caret positions still fit.
  QString text = memo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

}  // namespace

QWidget* FormView::CreateLine(forms::Control& control, QWidget* parent) {
  auto* line = new QLineEdit(parent);
  TextBinding& binding = texts_[&control];
  binding.model = &static_cast<forms::TextControl&>(control);
  binding.line = line;
  // textEdited reports only the user's edits, not setText. The captured reference stays valid
  // because a std::map does not move its entries when others are added.
  QObject::connect(line, &QLineEdit::textEdited, this,
                   [this, &binding](const QString&) { UserEdited(binding); });
  return line;
}

QWidget* FormView::CreateMemo(forms::Control& control, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  const auto& model = static_cast<forms::Memo&>(control);
  memo->setVerticalScrollBarPolicy(model.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                           : Qt::ScrollBarAsNeeded);
  // Tab moves on to the next control instead of being typed into the text.
  memo->setTabChangesFocus(true);
  memo->document()->setDocumentMargin(1);
  TextBinding& binding = texts_[&control];
  binding.model = &static_cast<forms::TextControl&>(control);
  binding.memo = memo;
  // Unlike a line's textEdited, this signal also fires for setPlainText, so UserEdited depends on
  // syncing_ to ignore the view's own writes.
  QObject::connect(memo, &QPlainTextEdit::textChanged, this,
                   [this, &binding] { UserEdited(binding); });
  return memo;
}

void FormView::SyncText(TextBinding& binding) {
  const forms::TextControl& model = *binding.model;
  const QString text = FromWindows1252(model.Text());
  ++syncing_;
  if (binding.line != nullptr) {
    QLineEdit& line = *binding.line;
    line.setReadOnly(model.ReadOnly());
    line.setProperty(kMaxLengthProperty, model.MaxLength());
    // Written only when different, since setText moves the caret to the end and clears the undo
    // history.
    if (line.text() != text) line.setText(text);
  } else {
    QPlainTextEdit& memo = *binding.memo;
    memo.setReadOnly(model.ReadOnly());
    // Has to follow setReadOnly, which sets the interaction flags itself.
    if (model.ReadOnly()) {
      // Read-only text can still be selected and copied from the keyboard.
      memo.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    memo.setProperty(kMaxLengthProperty, model.MaxLength());
    if (DocumentText(memo) != text) memo.setPlainText(text);
  }
  binding.shown = text;
  --syncing_;
}

void FormView::TextSelected(forms::TextControl& field) {
  const auto found = texts_.find(&field);
  if (found == texts_.end()) return;
  TextBinding& binding = found->second;
  ++syncing_;
  if (binding.line != nullptr) binding.line->selectAll();
  if (binding.memo != nullptr) binding.memo->selectAll();
  --syncing_;
}

// Turns the widget's new text into one replacement against what was last shown. Typing X after the
// b of "abc" becomes position 2, nothing removed, "X" inserted. The caret is passed along because
// the texts alone cannot tell where an "a" was added to "aa".
void FormView::UserEdited(TextBinding& binding) {
  if (syncing_ > 0) return;
  const bool isLine = binding.line != nullptr;
  const QString now = isLine ? binding.line->text() : DocumentText(*binding.memo);
  if (now == binding.shown) return;
  const int caret = isLine ? binding.line->cursorPosition() : binding.memo->textCursor().position();
  const Change change = Difference(binding.shown, now, caret);
  const std::string before = binding.model->Text();

  // A notice sent during this call may already have run SyncText and moved the caret, so the code
  // below compares with the text read before it.
  binding.model->UserReplace(change.position, change.removed, ToWindows1252(change.inserted));

  // The model may have refused, cut, capitalised or corrected the change: show its text.
  const QString text = FromWindows1252(binding.model->Text());
  if (now != text) {
    // A refused change puts the caret back where it began: with "12" shown and a refused x typed
    // at the end, that is 2. Otherwise the model's caret counts.
    const int place =
        binding.model->Text() == before ? change.position : binding.model->CaretPosition();
    ++syncing_;
    if (isLine) {
      binding.line->setText(text);
      binding.line->setCursorPosition(place);
    } else {
      binding.memo->setPlainText(text);
      QTextCursor cursor = binding.memo->textCursor();
      // setPlainText has reset the cursor, and QTextCursor refuses a position outside the
      // document.
      cursor.setPosition(std::clamp(place, 0, static_cast<int>(text.size())));
      binding.memo->setTextCursor(cursor);
    }
    --syncing_;
  }
  binding.shown = text;
  // Refreshes the control's other properties; the texts now agree, so the caret stays put.
  SyncControl(*binding.model);
}

}  // namespace brastel::qt
