#pragma once
// The description-pointer dialog: takes a new file offset in hexadecimal, has the document
// write it into the move's pointer at once (into an empty place, with the text shown), and
// lets the main window show the description read from there. While the user types it tells
// what is at the offset (the room there and whose description already lies over it), and it
// can find free space in the image.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "forms/Application.h"
#include "forms/Form.h"
#include "window/EditorState.h"

namespace brastel {

class TDescPointerForm : public forms::Form {
 public:
  // owner is the window the dialog is centred on.
  TDescPointerForm(forms::Application& application, EditorState& state, forms::Form& owner);

  forms::Label* DescPointerLabel = nullptr;
  forms::Edit* DescPointerEdit = nullptr;
  forms::Button* FindFreeSpaceButton = nullptr;
  forms::Label* DescPointerRoomLabel = nullptr;
  forms::Button* OKButton = nullptr;
  forms::Button* CancelButton = nullptr;

  // The move whose pointer the dialog changes; set before it is shown.
  int MoveIndex = -1;
  // Asked before the pointer is written to the offset, which reloads the description shown;
  // false keeps the dialog as it is.
  std::function<bool(std::uint32_t offset)> BeforeRepoint;
  // The text to write at the new place together with the pointer, as one write and one undo
  // step; nullptr (or unset) when none is carried.
  std::function<const std::string*()> CarriedDescription;
  // The description as the main window shows it now, perhaps longer than the stored one: Find
  // Free Space looks for room for it.
  std::function<const std::string&()> ShownDescription;
  // Runs when the move's description may have moved: its offset, room and text are the
  // document's again.
  std::function<void()> OnRepointed;
  // Runs the repoint as the main window runs every write, asking about a backup that could
  // not be made; without it the write runs as it is.
  std::function<WriteOutcome(const std::function<WriteOutcome()>& write)> RunWrite;

  void FormShow();
  void FormKeyDown(int& key);
  void DescPointerEditChange();
  void FindFreeSpaceButtonClick();
  void OKButtonClick();
  void CancelButtonClick();

 private:
  const std::string& Text(TextId id) const { return InterfaceText(id, state_.Language); }
  std::string Text(TextId id, const std::vector<std::string>& values) const {
    return InterfaceText(id, state_.Language, values);
  }
  void ShowAttention(const std::string& text);

  EditorState& state_;
  forms::Form& owner_;
  // The offset Find Free Space put into the field last, since the dialog was shown: the next
  // search goes on after its run of 0xFF bytes.
  std::optional<std::uint32_t> lastFreeSpace_;
};

}  // namespace brastel
