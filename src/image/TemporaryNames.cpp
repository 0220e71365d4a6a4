#include "image/TemporaryNames.h"

namespace brastel {

namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Nine digits fit every process number a system gives out, and any integer type.
constexpr std::size_t kMostProcessDigits = 9;

}  // namespace

std::string TemporaryPrefix(std::string_view leaf) {
  // Appended to, not "." + ...: GCC 12 at -O3 takes inserting before a moved string for an
  // overlapping copy and warns.
  std::string prefix = ".";
  prefix += leaf;
  prefix += ".brastel-";
  return prefix;
}

std::string TemporaryName(std::string_view leaf, std::uint32_t process, std::uint64_t serial) {
  std::string name = TemporaryPrefix(leaf);
  name += std::to_string(process);
  name += '-';
  name += std::to_string(serial);
  return name;
}

std::optional<std::uint32_t> TemporaryMaker(std::string_view leaf, std::string_view name) {
  const std::string prefix = TemporaryPrefix(leaf);
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string_view rest = name.substr(prefix.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash > kMostProcessDigits) return std::nullopt;
  const std::string_view process = rest.substr(0, dash);
  if (!AllDigits(process) || !AllDigits(rest.substr(dash + 1))) return std::nullopt;
  return static_cast<std::uint32_t>(std::stoul(std::string(process)));
}

}  // namespace brastel
