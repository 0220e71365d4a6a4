/*
 * Builds the Qt window and widgets of one form and keeps them equal to the model. The constructor
 * makes the widgets, fills them from the model and only then registers as the form's observer;
 * from there model notices end in Sync methods, while widget signals go back as the model's user
 * operations. The syncing_ counter is raised while captions, states and texts are written, and the
 * click and edit handlers return at once while it is above zero. Lookups go through maps from
 * model objects to widgets, so a control needs its widget before anything can sync it.
 */
#include "qt/FormView.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <functional>

#include "qt/ElidedLabel.h"
#include "qt/GroupBox.h"
#include "qt/ListWidget.h"
#include "qt/PictureWidget.h"
#include "qt/Windows1252.h"

namespace brastel::qt {
namespace {

// Looks at the direct parent only: a control nested deeper inside the bar does not count.
bool OnStatusBar(const forms::Control& control) {
  return control.Parent() != nullptr && control.Parent()->Kind() == forms::ControlKind::StatusBar;
}

}  // namespace

FormView::FormView(forms::Form& form, QWidget* owner, QByteArray placement)
    : form_(form), placement_(std::move(placement)) {
  BuildWindow(owner);
  BuildControls();
  if (form_.HasMenu()) {
    // The cast holds because BuildWindow makes a main window exactly when the form has a menu.
    auto* mainWindow = static_cast<QMainWindow*>(window_.data());
    BuildMenu(form_.Menu(), mainWindow->menuBar());
  }
  SetTabOrder();
  // The observer hears only of later changes, so the state the controls already have is copied
  // once by hand. This comes before SyncForm, which may show the window at once.
  for (const auto& control : form_.Controls()) SyncControl(*control);
  form_.SetObserver(this);
  SyncForm();
  SyncFocus();
  auto* application = static_cast<QApplication*>(QCoreApplication::instance());
  // The signal covers the whole application, so UserFocused has to sort out other windows. With
  // this as the context object, the connection ends with the view.
  QObject::connect(application, &QApplication::focusChanged, this,
                   [this](QWidget*, QWidget* now) { UserFocused(now); });
}

FormView::~FormView() {
  // An observer that has since taken this view's place stays registered.
  if (form_.Observer() == this) form_.SetObserver(nullptr);
  // Widgets being torn down may still signal; none of that is the user's doing.
  ++syncing_;
  // The QPointer is null if the owner has already deleted the dialog, and the delete then does
  // nothing. Otherwise the child widgets go with the window.
  delete window_.data();
}

QWidget* FormView::WidgetOf(const forms::Control& control) const {
  auto found = widgets_.find(&control);
  return found == widgets_.end() ? nullptr : found->second;
}

QAction* FormView::ActionOf(const forms::MenuItem& item) const {
  auto found = actions_.find(&item);
  return found == actions_.end() ? nullptr : found->second;
}

QWidget* FormView::CreateWidget(forms::Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case forms::ControlKind::Label: {
      const auto& model = static_cast<forms::Label&>(control);
      auto* label =
          OnStatusBar(control) && !model.autoSize ? new ElidedLabel(parent) : new QLabel(parent);
      label->setAlignment(
          (model.alignment == forms::Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) |
          Qt::AlignTop);
      // Without this Qt guesses the format, and a caption that looks like markup would be rendered
      // as such.
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(model.wordWrap);
      return label;
    }
    case forms::ControlKind::GroupBox:
      return new GroupBox(parent);
    case forms::ControlKind::StatusBar: {
      // A main window supplies its own bar, so the parent passed in is ignored, and statusBar_
      // lets BarsHeight add the bar to the window's height. In a dialog the bar is an ordinary
      // child and statusBar_ stays null.
      auto* mainWindow = qobject_cast<QMainWindow*>(window_.data());
      if (mainWindow == nullptr) return new QStatusBar(parent);
      statusBar_ = mainWindow->statusBar();
      statusBar_->setSizeGripEnabled(false);
      return statusBar_;
    }
    case forms::ControlKind::Button: {
      auto* button = new QPushButton(parent);
      auto& model = static_cast<forms::Button&>(control);
      button->setDefault(model.isDefault);
      // In a dialog the focused button is drawn as the one Enter presses, as the model has
      // it; the form, not Qt, decides what Enter does.
      button->setAutoDefault(qobject_cast<QDialog*>(window_.data()) != nullptr);
      // The handler keeps a reference to the model's button, so the form has to outlive this
      // view's widgets.
      QObject::connect(button, &QPushButton::clicked, this, [this, &model] {
        if (syncing_ > 0) return;
        model.UserClick();
      });
      return button;
    }
    case forms::ControlKind::CheckBox: {
      auto* box = new QCheckBox(parent);
      auto& model = static_cast<forms::CheckBox&>(control);
      QObject::connect(box, &QCheckBox::clicked, this, [this, &model](bool checked) {
        if (syncing_ > 0) return;
        model.UserSetChecked(checked);
        // The box has already toggled itself by now. Writing the model's state back undoes that if
        // the model did not take the click: ticked by the user but still unchecked in the model,
        // the box is cleared again.
        SyncControl(model);
      });
      return box;
    }
    case forms::ControlKind::Edit:
      return CreateLine(control, parent);
    case forms::ControlKind::Memo:
      return CreateMemo(control, parent);
    case forms::ControlKind::ComboBox:
      return CreateComboBox(control, parent);
    case forms::ControlKind::ListBox:
      return CreateListBox(control, parent);
    case forms::ControlKind::Picture:
      return new PictureWidget(parent);
  }
  // A kind that no case handles gets a bare widget, so that WidgetOf still finds something for it.
  return new QWidget(parent);
}

void FormView::BuildControls() {
  for (const auto& control : form_.Controls()) {
    QWidget* parent = control->Parent() != nullptr ? WidgetOf(*control->Parent()) : client_;
    // A parent is found only if it stands before its children in the form's list; a child that
    // comes first lands directly on the client area.
    if (parent == nullptr) parent = client_;
    QWidget* widget = CreateWidget(*control, parent);
    widget->setObjectName(FromWindows1252(control->Name()));
    if (auto* bar = qobject_cast<QStatusBar*>(parent); bar != nullptr && OnStatusBar(*control)) {
      const auto* label = dynamic_cast<const forms::Label*>(control.get());
      // A label of fixed size gets stretch 1 and shares the bar's spare width; an auto-sized one
      // gets 0 and takes only what it needs.
      bar->addWidget(widget, label != nullptr && !label->autoSize ? 1 : 0);
      // A line of text stands taller than an empty label: held at that height from the start,
      // the bar keeps its height as texts come and go, and the client area keeps its own.
      widget->setMinimumHeight(widget->fontMetrics()
                                   .boundingRect(QRect(), Qt::TextSingleLine, QStringLiteral("X"))
                                   .height());
    } else if (control->Kind() != forms::ControlKind::StatusBar) {
      const forms::Bounds& place = control->Place();
      widget->setGeometry(place.left, place.top, place.width, place.height);
    }
    widget->installEventFilter(this);
    // Drags over a memo or the list arrive at its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
      area->viewport()->installEventFilter(this);
    }
    // Entered before the next round of the loop, where a child may look this widget up as its
    // parent.
    widgets_[control.get()] = widget;
  }
  // The platform's own relation between a caption and what it names, once both exist.
  for (const auto& control : form_.Controls()) {
    const auto* label = dynamic_cast<const forms::Label*>(control.get());
    if (label != nullptr && label->FocusControl() != nullptr) {
      static_cast<QLabel*>(WidgetOf(*label))->setBuddy(WidgetOf(*label->FocusControl()));
    }
  }
}

// Flattens the form's nested tab orders into Qt's single chain, depth first. With an edit at 0, a
// group box at 1 holding two boxes at 0 and 1, and a button at 2, the chain is edit, first box,
// second box, button. The group box itself is no stop. A negative order leaves a control out, and
// for a group box its children too, since the walk never enters it.
void FormView::SetTabOrder() {
  std::vector<QWidget*> chain;
  std::function<void(const forms::Control*)> walk = [&](const forms::Control* parent) {
    std::vector<const forms::Control*> children;
    for (const auto& control : form_.Controls()) {
      if (control->Parent() == parent && control->TabOrder() >= 0)
        children.push_back(control.get());
    }
    // Stable, so controls with equal tab orders keep their order in the form's list.
    std::stable_sort(children.begin(), children.end(),
                     [](const forms::Control* a, const forms::Control* b) {
                       return a->TabOrder() < b->TabOrder();
                     });
    for (const forms::Control* child : children) {
      QWidget* widget = WidgetOf(*child);
      if (child->Kind() == forms::ControlKind::GroupBox) {
        walk(child);
      } else if (widget != nullptr) {
        chain.push_back(widget);
      }
    }
  };
  walk(nullptr);
  // Links each widget to the one before it; starting at 1, the loop does nothing for an empty
  // chain or a single widget.
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void FormView::ControlChanged(forms::Control& control) {
  // Even the control the user is editing shows the model's text at once: a message box that
  // its handler shows must not find the widget still holding what the model corrected.
  SyncControl(control);
}

void FormView::MenuChanged(forms::MenuItem& item) {
  SyncMenuItem(item);
}

void FormView::FormChanged(forms::Form&) {
  SyncForm();
}

void FormView::FocusChanged(forms::Form&) {
  SyncFocus();
}

// Without an active control the focus stays where it is. A focus set here comes back through
// focusChanged to UserFocused; should the model then notify the view again, the hasFocus test ends
// the round.
void FormView::SyncFocus() {
  const forms::Control* active = form_.ActiveControl();
  QWidget* widget = active != nullptr ? WidgetOf(*active) : nullptr;
  // A widget of a hidden window takes the focus as the one its window gives it when shown.
  if (widget != nullptr && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

// Climbs from the focused widget to its ancestors, because the focus may sit on an inner part that
// is not in widgets_, such as the line edit of an editable combo box. When now is null, as when
// the application loses the focus, or lies in another window, the model keeps its active control.
void FormView::UserFocused(QWidget* now) {
  if (window_ == nullptr) return;
  for (QWidget* widget = now; widget != nullptr && widget != window_;
       widget = widget->parentWidget()) {
    for (const auto& [control, shown] : widgets_) {
      if (shown == widget) {
        // The keys are const only for lookup: BuildControls took them from the form's own
        // modifiable controls.
        form_.SetActiveControl(const_cast<forms::Control*>(control));
        return;
      }
    }
  }
}

// Rewrites everything the widget shows, whichever property changed, so it can be called at any
// time after the widget exists. The counter, unlike a flag, lets nested writers such as SyncText
// raise and lower it again without ending the outer guard.
void FormView::SyncControl(forms::Control& control) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr) return;
  ++syncing_;
  widget->setEnabled(control.Enabled());
  widget->setVisible(control.Visible());
  const QString hint = FromWindows1252(control.Hint());
  widget->setToolTip(control.ShowHint() ? hint : QString());
  // The property carries the hint in both cases; only the tool tip depends on ShowHint.
  widget->setProperty(kHintProperty, hint);
  const QString caption = FromWindows1252(control.Caption());
  switch (control.Kind()) {
    case forms::ControlKind::Label: {
      static_cast<QLabel*>(widget)->setText(caption);
      // What this caption names is called by it.
      if (const forms::Control* named = static_cast<forms::Label&>(control).FocusControl()) {
        SyncAccessibleName(*named);
      }
      break;
    }
    case forms::ControlKind::GroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(caption);
      break;
    case forms::ControlKind::StatusBar:
      break;
    case forms::ControlKind::Button:
      static_cast<QPushButton*>(widget)->setText(caption);
      break;
    case forms::ControlKind::CheckBox: {
      auto* box = static_cast<QCheckBox*>(widget);
      box->setText(caption);
      box->setChecked(static_cast<forms::CheckBox&>(control).Checked());
      break;
    }
    case forms::ControlKind::Edit:
    case forms::ControlKind::Memo:
      // CreateLine or CreateMemo has already made this entry and set its model, which SyncText
      // dereferences.
      SyncText(texts_[&control]);
      break;
    case forms::ControlKind::ComboBox:
      SyncComboBox(static_cast<forms::ComboBox&>(control), *static_cast<QComboBox*>(widget));
      break;
    case forms::ControlKind::ListBox:
      SyncListBox(static_cast<forms::ListBox&>(control), *static_cast<ListWidget*>(widget));
      break;
    case forms::ControlKind::Picture:
      static_cast<PictureWidget*>(widget)->Show(static_cast<forms::Picture&>(control));
      break;
  }
  // Comes after the caption is set, because an auto-sized label is measured by its new text.
  SyncGeometry(control);
  SyncAccessibleName(control);
  --syncing_;
}

void FormView::SyncGeometry(forms::Control& control) {
  if (control.Kind() == forms::ControlKind::Label) {
    SyncLabelGeometry(control);
    return;
  }
  const forms::Bounds& place = control.Place();
  const QRect wanted(place.left, place.top, place.width, place.height);
  QWidget* widget = WidgetOf(control);
  if (widget->geometry() != wanted) widget->setGeometry(wanted);
}

// Only the widget is fitted here; the model's Place keeps its own width.
void FormView::SyncLabelGeometry(forms::Control& control) {
  auto& label = static_cast<forms::Label&>(control);
  QWidget* widget = WidgetOf(control);
  const forms::Bounds& place = control.Place();
  // The status bar lays its labels out itself.
  if (OnStatusBar(control)) return;
  if (!label.autoSize) {
    const QRect wanted(place.left, place.top, place.width, place.height);
    if (widget->geometry() != wanted) widget->setGeometry(wanted);
    return;
  }
  // An auto-sized label fits its caption; a right-aligned one keeps its right edge.
  const int width = std::max(1, widget->sizeHint().width());
  // For a right-aligned label at left 100 and width 80 whose caption needs 50, left becomes 100 +
  // 80 - 50 = 130, so the right edge stays at 180. A left-aligned one would stay at 100.
  const int left =
      label.alignment == forms::Alignment::Right ? place.left + place.width - width : place.left;
  const QRect wanted(left, place.top, width, place.height);
  if (widget->geometry() != wanted) widget->setGeometry(wanted);
}

// Runs for the control itself and again when the caption of a label naming it changes.
void FormView::SyncAccessibleName(const forms::Control& control) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr) return;
  const QString name = FromWindows1252(forms::AnnouncedName(control));
  // Every change is announced to assistive technology, so only a real change is made.
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace brastel::qt
