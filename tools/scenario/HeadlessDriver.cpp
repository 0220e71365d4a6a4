/*
 * Answers property queries straight from the form model, without any widgets. ReadModelProperty
 * picks the kind of target. A control goes on to ControlProperty, which tries the names common to
 * controls before it narrows by dynamic type, and list-like controls end in ItemsProperty. Values
 * come back as text, and nullopt means that the target has no such property.
 */
#include "scenario/HeadlessDriver.h"

#include <charconv>

#include "forms/Picture.h"
#include "scenario/PictureProperty.h"

namespace brastel::scenario {
namespace {

std::string Bool(bool value) {
  return value ? "true" : "false";
}

// Items[N] counts from 0: with three items, Items[2] is the last one and Items[3] gives nullopt,
// just as an unknown name does.
std::optional<std::string> ItemsProperty(const forms::ItemsControl& items,
                                         const std::string& property) {
  if (property == "ItemIndex") return std::to_string(items.ItemIndex());
  if (property == "Items.Count") return std::to_string(items.ItemCount());
  if (property.starts_with("Items[") && property.ends_with("]")) {
    int index = -1;
    const char* first = property.data() + 6;
    const char* last = property.data() + property.size() - 1;
    auto [end, error] = std::from_chars(first, last, index);
    // The number must fill the brackets exactly, so Items[], Items[1x] and Items[-1] are all
    // turned down before the index is used.
    if (error != std::errc() || end != last || index < 0 || index >= items.ItemCount()) {
      return std::nullopt;
    }
    return items.Items()[static_cast<std::size_t>(index)];
  }
  return std::nullopt;
}

std::optional<std::string> ControlProperty(const forms::Control& control,
                                           const std::string& property) {
  if (property == "Enabled") return Bool(control.Enabled());
  if (property == "Visible") return Bool(control.Visible());
  if (property == "Hint") return control.Hint();
  // Focus is kept by the owning form, so the test compares addresses with that form's active
  // control.
  if (property == "Focused") return Bool(control.Owner().ActiveControl() == &control);
  if (property == "AccessibleName") return forms::AnnouncedName(control);
  if (const auto* picture = dynamic_cast<const forms::Picture*>(&control)) {
    if (property == "Size") {
      return std::to_string(picture->PixelWidth()) + "x" + std::to_string(picture->PixelHeight());
    }
    if (const auto pixel = PixelOf(property)) {
      return ColourText(picture->PixelAt(pixel->first, pixel->second));
    }
    // Returning here keeps a picture from reaching the Caption test at the end; text and item
    // controls end early in the same way.
    return std::nullopt;
  }
  if (const auto* text = dynamic_cast<const forms::TextControl*>(&control)) {
    if (property == "Text") return text->Text();
    if (property == "MaxLength") return std::to_string(text->MaxLength());
    if (property == "ReadOnly") return Bool(text->ReadOnly());
    return std::nullopt;
  }
  if (const auto* items = dynamic_cast<const forms::ItemsControl*>(&control)) {
    if (property == "Text") {
      const int index = items->ItemIndex();
      // An index below 0 means no selection, which reads as an empty text rather than as a missing
      // property.
      return index >= 0 ? items->Items()[static_cast<std::size_t>(index)] : std::string();
    }
    return ItemsProperty(*items, property);
  }
  // Unlike the branches above, this one falls through, so a check box still answers Caption.
  if (const auto* box = dynamic_cast<const forms::CheckBox*>(&control)) {
    if (property == "Checked") return Bool(box->Checked());
  }
  if (property == "Caption") return control.Caption();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadModelProperty(const Target& target, const std::string& property) {
  // The control and the menu item are tested before the form, because a target that names one of
  // them also carries its form.
  if (target.control != nullptr) return ControlProperty(*target.control, property);
  if (target.menuItem != nullptr) {
    const forms::MenuItem& item = *target.menuItem;
    if (property == "Caption") return item.Caption();
    if (property == "Enabled") return Bool(item.Enabled());
    if (property == "Checked") return Bool(item.Checked());
    if (property == "Visible") return Bool(item.Visible());
    return std::nullopt;
  }
  if (target.form != nullptr) {
    if (property == "Caption") return target.form->Caption();
    if (property == "Visible") return Bool(target.form->Visible());
    if (property == "Enabled") return Bool(true);
  }
  return std::nullopt;
}

}  // namespace brastel::scenario
