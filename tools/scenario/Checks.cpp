/*
 * Compares what a step expected with what was found, returning silently on a match and calling
 * Fail with both sides on a mismatch. The checks keep no state and work only on their arguments,
 * so callers decide which box, page or file contents to pass. Comparison is on the raw values;
 * conversion to UTF-8, hex or byte lists serves the report alone. CheckChangesWithin relies on
 * equal sizes, so CheckSameSize has to run before it.
 */
#include "scenario/Checks.h"

#include <cstdio>
#include <sstream>

#include "scenario/StepFailure.h"
#include "text/Windows1252.h"

namespace brastel::scenario {
namespace {

std::string Hex(std::uint64_t value) {
  std::ostringstream out;
  out << "0x" << std::uppercase << std::hex << value;
  return out.str();
}

std::string ByteList(const std::vector<std::uint8_t>& bytes) {
  std::ostringstream out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Two hex digits and the terminator need three chars, so {0x0A, 0xFF} gives "0A FF".
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02X", bytes[i]);
    out << (i ? " " : "") << buffer;
  }
  return out.str();
}

}  // namespace

std::string Quoted(const std::string& bytes) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + string.
  std::string quoted(1, '"');
  quoted += Windows1252ToUtf8(bytes);
  quoted += '"';
  return quoted;
}

std::string Describe(const forms::MessageBoxRequest& box) {
  return Quoted(box.text) + " " + Quoted(box.caption);
}

void CheckProperty(const std::string& named, const std::string& expected,
                   const std::string& found) {
  if (found != expected) {
    Fail("expected " + named + " " + Quoted(expected) + ", found " + Quoted(found));
  }
}

void CheckMessage(const forms::MessageBoxRequest* box, const std::string& text,
                  const std::optional<std::string>& caption) {
  // The next line dereferences box, so this code depends on Fail not returning.
  if (box == nullptr) Fail("expected the message " + Quoted(text) + ", no message box was shown");
  // Without a caption only the text is compared; an empty caption that is given must still match
  // exactly.
  if (box->text != text || (caption && box->caption != *caption)) {
    // Appended to, not " " + ...: GCC 12 at -O3 takes inserting before a moved string for an
    // overlapping copy and warns.
    std::string expected = "expected the message " + Quoted(text);
    if (caption) {
      expected += ' ';
      expected += Quoted(*caption);
    }
    Fail(expected + ", found " + Describe(*box));
  }
}

void CheckNoMessage(const forms::MessageBoxRequest* box) {
  if (box != nullptr) Fail("no message box, found " + Describe(*box));
}

void CheckDetails(const std::string& expected, const std::string& found) {
  if (found != expected) {
    Fail("expected the details " + Quoted(expected) + ", found " + Quoted(found));
  }
}

void CheckHelp(const forms::HelpRequest* help, const std::string& language,
               const std::string& caption) {
  if (help == nullptr) Fail("expected the help page " + language + ", none was shown");
  if (help->language != language || help->caption != caption) {
    Fail("expected the help page " + language + " " + Quoted(caption) + ", found " +
         help->language + " " + Quoted(help->caption));
  }
}

void CheckBytes(const std::vector<std::uint8_t>& file, std::int64_t offset,
                const std::vector<std::uint8_t>& expected) {
  // Collects only the bytes the file really has: with a 4-byte file, offset 2 and three expected
  // bytes, found holds two and the comparison fails on length. The report then lists those two, or
  // names the end of the file when there are none.
  std::vector<std::uint8_t> found;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::uint64_t at = static_cast<std::uint64_t>(offset) + i;
    if (offset < 0 || at >= file.size()) break;
    found.push_back(file[at]);
  }
  if (found != expected) {
    Fail("expected at " + Hex(static_cast<std::uint64_t>(offset)) + " the bytes " +
         ByteList(expected) + ", found " +
         (found.empty() ? "the end of the file" : ByteList(found)));
  }
}

void CheckSameSize(const std::string& path, const std::vector<std::uint8_t>& before,
                   const std::vector<std::uint8_t>& now) {
  if (now.size() != before.size()) {
    Fail("expected " + path + " to keep its size " + std::to_string(before.size()) + ", found " +
         std::to_string(now.size()));
  }
}

void CheckChangesWithin(const std::vector<std::uint8_t>& before,
                        const std::vector<std::uint8_t>& now,
                        const std::vector<std::pair<std::int64_t, std::int64_t>>& ranges) {
  // Indexes before by the positions of now, which is valid only when both have the same size. The
  // first changed byte outside the ranges ends the check.
  for (std::size_t at = 0; at < now.size(); ++at) {
    if (now[at] == before[at]) continue;
    const auto offset = static_cast<std::int64_t>(at);
    bool allowed = false;
    // The end is exclusive: {16, 20} permits changes at 16 to 19. With no ranges, a single changed
    // byte fails.
    for (const auto& [start, end] : ranges) allowed = allowed || (offset >= start && offset < end);
    if (!allowed) {
      Fail("expected no change outside the given ranges, found byte " + Hex(at) + " changed from " +
           ByteList({before[at]}) + " to " + ByteList({now[at]}));
    }
  }
}

}  // namespace brastel::scenario
