#include "vocabulary/CountedText.h"

namespace brastel {

std::string CountedText(long long count, TextId one, TextId many, InterfaceLanguage language) {
  // French counts zero in the singular, as it does one.
  const bool singular = count == 1 || (count == 0 && language == InterfaceLanguage::French);
  return InterfaceText(singular ? one : many, language, {std::to_string(count)});
}

}  // namespace brastel
