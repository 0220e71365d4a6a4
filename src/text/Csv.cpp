#include "text/Csv.h"

namespace brastel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Steps over one line end (CRLF, LF or CR) at p; returns where the next line begins.
std::size_t SkipLineEnd(std::string_view text, std::size_t p) {
  if (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n') return p + 2;
  return p + 1;
}

}  // namespace

CsvReading ReadCsv(std::string_view text) {
  CsvReading reading;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  int line = 1;
  std::size_t p = 0;
  while (p < text.size()) {
    CsvRecord record;
    reading.lines.push_back(line);
    // One cell per pass; the record ends at a line end after a cell, or at the end of text.
    while (true) {
      std::string cell;
      const int cellLine = line;
      if (p < text.size() && text[p] == '"') {
        ++p;
        bool closed = false;
        while (p < text.size()) {
          const char c = text[p];
          if (c == '"') {
            if (p + 1 < text.size() && text[p + 1] == '"') {
              cell += '"';
              p += 2;
              continue;
            }
            ++p;
            closed = true;
            break;
          }
          if (IsLineEnd(c)) {
            // A line break inside a cell is kept as the text holds it.
            const std::size_t next = SkipLineEnd(text, p);
            cell.append(text.substr(p, next - p));
            p = next;
            ++line;
            continue;
          }
          cell += c;
          ++p;
        }
        if (!closed) {
          reading.problem = CsvProblem::UnclosedQuote;
          reading.problemLine = cellLine;
          return reading;
        }
        if (p < text.size() && text[p] != ',' && !IsLineEnd(text[p])) {
          reading.problem = CsvProblem::StrayQuote;
          reading.problemLine = cellLine;
          return reading;
        }
      } else {
        const std::size_t start = p;
        while (p < text.size() && text[p] != ',' && !IsLineEnd(text[p])) {
          if (text[p] == '"') {
            reading.problem = CsvProblem::StrayQuote;
            reading.problemLine = cellLine;
            return reading;
          }
          ++p;
        }
        cell.assign(text.substr(start, p - start));
      }
      record.push_back(std::move(cell));
      if (p < text.size() && text[p] == ',') {
        ++p;
        continue;
      }
      if (p < text.size()) {
        p = SkipLineEnd(text, p);
        ++line;
      }
      break;
    }
    reading.records.push_back(std::move(record));
  }
  return reading;
}

std::string CsvCell(std::string_view cell) {
  const bool quoted = cell.find_first_of(",\"\r\n") != std::string_view::npos ||
                      (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
  if (!quoted) return std::string(cell);
  std::string out = "\"";
  for (const char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string CsvLine(const CsvRecord& cells) {
  std::string line;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k > 0) line += ',';
    line += CsvCell(cells[k]);
  }
  line += "\r\n";
  return line;
}

}  // namespace brastel
