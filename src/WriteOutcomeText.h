#pragma once
// What the window says about a write that did not fully land; both forms that write say it
// alike.

#include <optional>

#include "document/ImageDocument.h"
#include "vocabulary/InterfaceText.h"

namespace brastel {

// nullopt for a write that landed.
inline std::optional<TextId> WriteOutcomeText(WriteOutcome outcome) {
  switch (outcome) {
    case WriteOutcome::Written:
      return std::nullopt;
    case WriteOutcome::FileChanged:
      return TextId::FileChangedOnDisk;
    case WriteOutcome::NotWritable:
    case WriteOutcome::Incomplete:
      return TextId::CouldNotSave;
  }
  return TextId::CouldNotSave;
}

}  // namespace brastel
