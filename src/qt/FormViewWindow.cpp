// The window that draws the form, a main window or a dialog, and its size, place and
// visibility kept in step with the form's.

#include <QFont>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "forms/Application.h"
#include "qt/FormDialog.h"
#include "qt/FormMainWindow.h"
#include "qt/FormView.h"
#include "qt/WindowPlacement.h"
#include "qt/Windows1252.h"

namespace brastel::qt {
namespace {

QFont FormFont(const forms::Form& form) {
  QFont font;
  // Tahoma is rare outside Windows; the fallbacks are the common faces of about its width,
  // so that captions designed for it still fit their places.
  font.setFamilies({FromWindows1252(form.fontName), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  // A negative height is the character height in pixels at 96 dots per inch.
  if (form.fontHeight < 0) {
    font.setPixelSize(-form.fontHeight);
  } else if (form.fontHeight > 0) {
    font.setPixelSize(form.fontHeight);
  }
  return font;
}

}  // namespace

void FormView::BuildWindow(QWidget* owner) {
  const bool isMainWindow = form_.HasMenu();
  if (isMainWindow) {
    auto* window = new FormMainWindow;
    window->onCloseBox = [this] {
      UserClosed(true);
      return !form_.Visible();
    };
    client_ = new QWidget(window);
    window->setCentralWidget(client_);
    // A fixed size frame has minimise and close only; a sizeable one may be maximised too.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           (Sizeable() ? Qt::WindowMaximizeButtonHint : Qt::WindowType{}) |
                           Qt::WindowCloseButtonHint);
    window_ = window;
  } else {
    auto* dialog = new FormDialog(owner);
    dialog->onCloseBox = [this] {
      UserClosed(false);
      return !form_.Visible();
    };
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    client_ = dialog;
    window_ = dialog;
  }
  window_->setObjectName(FromWindows1252(form_.Name()));
  window_->setFont(FormFont(form_));
  // Files dropped anywhere on the window reach the form, which decides what it takes.
  window_->setAcceptDrops(static_cast<bool>(form_.OnDropFile));
  window_->installEventFilter(this);
  client_->installEventFilter(this);
}

void FormView::SyncForm() {
  if (window_ == nullptr) return;
  ++syncing_;
  window_->setWindowTitle(FromWindows1252(form_.Caption()));
  const int menu = BarsHeight();
  const QSize outer(form_.ClientWidth(), form_.ClientHeight() + menu);
  if (Sizeable()) {
    window_->setMinimumSize(form_.minClientWidth, form_.minClientHeight + menu);
    // Only a size the model chose itself is pushed to the window: a size the window has and
    // the model has not heard of yet (a move and a resize arrive one after the other) is the
    // user's, and the model is about to follow it.
    const QSize client(form_.ClientWidth(), form_.ClientHeight());
    if (client != modelClientSize_) {
      modelClientSize_ = client;
      if (window_->size() != outer) window_->resize(outer);
    }
  } else {
    client_->setFixedSize(form_.ClientWidth(), form_.ClientHeight());
    if (client_ != window_) window_->setFixedSize(outer);
  }
  if (positioned_ && window_->pos() != QPoint(form_.Left(), form_.Top())) {
    window_->move(form_.Left(), form_.Top());
  }
  if (form_.Visible() && !window_->isVisible() && !showPending_) {
    if (form_.HasMenu()) {
      ShowWindow();
    } else {
      // The form places itself in its OnShow, which runs after this: show it once that has
      // run, where it belongs.
      showPending_ = true;
      QMetaObject::invokeMethod(
          this, [this] { ShowWindow(); }, Qt::QueuedConnection);
    }
  } else if (!form_.Visible() && window_->isVisible()) {
    window_->hide();
    --syncing_;
    if (onHidden) onHidden();
    return;
  }
  --syncing_;
}

void FormView::ShowWindow() {
  showPending_ = false;
  if (window_ == nullptr || !form_.Visible() || window_->isVisible()) return;
  ++syncing_;
  if (!positioned_ && form_.position == forms::FormPosition::ScreenCenter) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
      const QRect area = screen->availableGeometry();
      const QSize outer = window_->size() + Decorations();
      window_->move(area.center().x() - outer.width() / 2, area.center().y() - outer.height() / 2);
    }
  } else {
    window_->move(form_.Left(), form_.Top());
  }
  positioned_ = true;
  // The window stands at the placement, where the form's own position said nothing.
  const bool restored = !placement_.isEmpty() && window_->restoreGeometry(placement_);
  if (restored) ClientSizeIntoModel();
  placement_.clear();
  window_->setWindowModality(form_.Modal() ? Qt::WindowModal : Qt::NonModal);
  window_->show();
  if (restored || keepOnScreen) KeepOnScreen(*window_);
  window_->activateWindow();
  everShown_ = true;
  --syncing_;
  UpdateFrameInModel();
}

void FormView::SetFrameEstimate(int width, int height) {
  if (everShown_) return;
  form_.frameWidth = width + (window_->width() - form_.ClientWidth());
  form_.frameHeight = height + (window_->height() - form_.ClientHeight());
}

QSize FormView::Decorations() const {
  if (window_ == nullptr || !everShown_) return {};
  return window_->frameGeometry().size() - window_->geometry().size();
}

int FormView::BarsHeight() const {
  const auto* mainWindow = qobject_cast<const QMainWindow*>(window_.data());
  if (mainWindow == nullptr) return 0;
  const int status = statusBar_ != nullptr ? statusBar_->sizeHint().height() : 0;
  return mainWindow->menuBar()->sizeHint().height() + status;
}

void FormView::ClientSizeIntoModel() {
  if (window_ == nullptr || !Sizeable()) return;
  const QSize client = window_->size() - QSize(0, BarsHeight());
  if (client == modelClientSize_) return;
  modelClientSize_ = client;
  form_.SetClientSize(client.width(), client.height());
  // Held at its minimum, the form puts the window back to that.
  if (QSize(form_.ClientWidth(), form_.ClientHeight()) != client) SyncForm();
}

void FormView::UpdateFrameInModel() {
  if (window_ == nullptr) return;
  const QRect frame = window_->frameGeometry();
  form_.frameWidth = frame.width() - form_.ClientWidth();
  form_.frameHeight = frame.height() - form_.ClientHeight();
  if (window_->isVisible() && (form_.Left() != frame.x() || form_.Top() != frame.y())) {
    form_.SetPosition(frame.x(), frame.y());
  }
}

void FormView::UserClosed(bool isMainWindow) {
  if (!form_.Visible()) return;
  form_.UserClose();
  if (isMainWindow && !form_.Visible()) form_.App().Terminate();
}

}  // namespace brastel::qt
