#include "document/TableReading.h"

#include <algorithm>

#include "document/CsvTableReading.h"
#include "document/ImportRefusal.h"
#include "document/JsonTableReading.h"
#include "text/ByteOrderMark.h"
#include "text/Windows1252.h"

namespace brastel {

namespace {

// A JSON value that is no object is not read as a CSV header that names no column.
bool IsJsonScalar(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  const std::string_view word = text.substr(first, last - first + 1);
  return word == "null" || word == "true" || word == "false";
}

}  // namespace

TableReading RefusedReading(ImportPlace place, int number, std::string_view column, ImportRule rule,
                            std::vector<std::string> values) {
  TableReading reading;
  reading.refusal = ImportRefusal{place, number, -1, QuotedText(column), rule, std::move(values)};
  return reading;
}

int LineAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

TableReading ReadTableText(std::string_view text) {
  if (const std::size_t bad = FirstNonUtf8Byte(text); bad != std::string_view::npos) {
    return RefusedReading(ImportPlace::Line, LineAt(text, bad), "", ImportRule::NotUtf8);
  }
  const std::string_view rest = WithoutByteOrderMark(text);
  const std::size_t first = rest.find_first_not_of(" \t\r\n");
  if ((first != std::string_view::npos && (rest[first] == '{' || rest[first] == '[')) ||
      IsJsonScalar(rest)) {
    // The mark holds no line break, so line numbers counted without it stay the file's.
    return ReadJsonTable(rest);
  }
  return ReadCsvTable(text);
}

}  // namespace brastel
