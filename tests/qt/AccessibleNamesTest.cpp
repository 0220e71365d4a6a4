// What a screen reader hears, read through QAccessible as it reads it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <string>

#include "OffscreenEditor.h"
#include "qt/Windows1252.h"

namespace brastel::qt::testing {
namespace {

// The captions that name `widget`, as the platform's label relation tells (the relation
// also names the group box around it).
QList<QAccessibleInterface*> Labels(QWidget* widget) {
  QList<QAccessibleInterface*> labels;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
    if (qobject_cast<QLabel*>(other->object()) != nullptr) labels.append(other);
  }
  return labels;
}

// The name a screen reader gives the widget. Qt on Unix names a combo box by its current
// text and leaves the caption to the label relation, which the screen readers there read;
// the name set on the widget is what the other platforms report.
// As UTF-8, for readable failures.
std::string AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  if (accessible == nullptr) return "<none>";
  if (accessible->role() != QAccessible::ComboBox) {
    return accessible->text(QAccessible::Name).toStdString();
  }
  const QList<QAccessibleInterface*> labels = Labels(widget);
  const QString byLabel = labels.size() == 1 ? labels.front()->text(QAccessible::Name)
                                             : QStringLiteral("<%1 labels>").arg(labels.size());
  if (byLabel != widget->accessibleName()) {
    return QStringLiteral("label \"%1\" but own name \"%2\"")
        .arg(byLabel, widget->accessibleName())
        .toStdString();
  }
  return byLabel.toStdString();
}

struct NameCase {
  const char* control;
  const char* english;
  const char* french;  // UTF-8
};

// Every field of the main window and the dialog; check boxes and buttons by their captions.
constexpr NameCase kNames[] = {
    {"MoveListBox", "Moves", "Capacités"},
    {"NameEdit", "Name", "Nom"},
    {"TypeComboBox", "Type", "Type"},
    {"PowerEdit", "Power", "Pouvoir"},
    {"AccuracyEdit", "Accuracy", "Précision"},
    {"PriorityEdit", "Priority", "Priorité"},
    {"PPEdit", "PP", "PP"},
    {"EffectComboBox", "Effect", "Effet"},
    {"EffectAccuracyEdit", "Effect Accuracy", "Précision du Effet"},
    {"TargetComboBox", "Target", "Cible"},
    {"DescPointerEdit", "Description Pointer", "Pointeur à Description"},
    {"DescMemo", "Description", "Description"},
    {"ContestDescComboBox", "Contest Desc.", "Desc. à Concours"},
    {"ContestTypeComboBox", "Contest Type", "Type à Concours"},
    {"AppealEdit", "Appeal", "Charme"},
    {"JamEdit", "Jam", "Jam"},
    {"ContestDescMemo", "Contest Desc.", "Desc. à Concours"},
    {"ContactCheckBox", "Makes Contact", "Fait Contact"},
    {"KingsRockCheckBox", "Is Affected by King's Rock", "Est Affecté par Pierre du Roi"},
    {"DescPointerRepointButton", "Repoint", "Repoint"},
};

class AccessibleNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { window.OpenImage(); }

  QWidget* Widget(const char* name) {
    forms::Control* control = window.Main().FindControl(name);
    EXPECT_NE(control, nullptr) << name;
    return control != nullptr ? window.WidgetOf(*control) : nullptr;
  }

  void ExpectNames(bool french) {
    for (const NameCase& c : kNames) {
      EXPECT_EQ(AccessibleName(Widget(c.control)), french ? c.french : c.english)
          << c.control << (french ? " in French" : " in English");
    }
  }

  OffscreenEditor window;
};

TEST_F(AccessibleNamesTest, EveryFieldIsCalledByItsCaptionInTheCurrentLanguage) {
  ExpectNames(false);
  window.ChooseFrench();
  ExpectNames(true);
  window.View().MainView().ActionOf(*window.Main().English1)->trigger();
  OffscreenEditor::Settle();
  ExpectNames(false);
}

TEST_F(AccessibleNamesTest, NoFieldOfEitherFormIsLeftWithoutANameOrItsLabelRelation) {
  for (forms::Form* form : {static_cast<forms::Form*>(&window.Main()),
                            static_cast<forms::Form*>(&window.Editor().DescPointerForm)}) {
    for (const auto& control : form->Controls()) {
      const forms::ControlKind kind = control->Kind();
      if (kind != forms::ControlKind::Edit && kind != forms::ControlKind::Memo &&
          kind != forms::ControlKind::ComboBox && kind != forms::ControlKind::ListBox) {
        continue;
      }
      QWidget* widget = window.WidgetOf(*control);
      EXPECT_FALSE(AccessibleName(widget).empty()) << control->Name();
      if (const forms::Label* label = control->LabelledBy()) {
        const QList<QAccessibleInterface*> labels = Labels(widget);
        EXPECT_TRUE(labels.size() == 1 && labels.front()->object() == window.WidgetOf(*label))
            << control->Name();
        EXPECT_EQ(static_cast<QLabel*>(window.WidgetOf(*label))->buddy(), widget);
      }
    }
  }
}

TEST_F(AccessibleNamesTest, TheCharactersLeftFigureIsAnnouncedWithItsCaption) {
  QWidget* figure = Widget("DescCharNumLeftLabel");
  // The standard image's descriptions fill their rooms; a deleted character frees one.
  EXPECT_EQ(AccessibleName(figure), "Characters Left: 0");
  window.Main().DescMemo->UserBackspace(1);
  OffscreenEditor::Settle();
  EXPECT_EQ(AccessibleName(figure), "Characters Left: 1");
  window.ChooseFrench();
  EXPECT_EQ(AccessibleName(figure), "Caractères Restants: 1");
  EXPECT_EQ(AccessibleName(Widget("DescCharLeftCaptionLabel")), "Caractères Restants:");
}

TEST_F(AccessibleNamesTest, TheRepointDialogsFieldIsCalledByItsCaption) {
  window.ChooseFrench();
  window.Main().DescPointerRepointButton->UserClick();
  OffscreenEditor::Settle();
  ASSERT_TRUE(window.Editor().DescPointerForm.Visible());
  EXPECT_EQ(AccessibleName(window.WidgetOf(*window.Editor().DescPointerForm.DescPointerEdit)),
            "Pointeur à Description");
  window.Editor().DescPointerForm.CancelButton->UserClick();
  OffscreenEditor::Settle();
}

}  // namespace
}  // namespace brastel::qt::testing
