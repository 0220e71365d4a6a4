/*
 * Reads CSV text cell by cell and writes cells back as lines. NextRecord opens a record, NextCell
 * hands out its cells until the record ends or fails, and ReadCsv drives the two to fill a whole
 * table. The reader's methods share the position, the line count and the first problem; once a
 * problem is set, nothing more is read. On the way out, CsvCell quotes what the reader would
 * otherwise split or reject.
 */
#include "text/Csv.h"

#include "text/ByteOrderMark.h"

namespace brastel {

namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Steps over one line end (CRLF, LF or CR) at p; returns where the next line begins.
std::size_t SkipLineEnd(std::string_view text, std::size_t p) {
  if (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n') return p + 2;
  return p + 1;
}

}  // namespace

CsvReader::CsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {
  text_ = WithoutByteOrderMark(text_);
}

bool CsvReader::Fail(CsvProblem problem, int line) {
  problem_ = problem;
  problemLine_ = line;
  inRecord_ = false;
  return false;
}

bool CsvReader::NextRecord() {
  // Cells the caller did not fetch are read and dropped first, so that p_ stands at the start of a
  // line.
  std::string rest;
  while (inRecord_) NextCell(rest);
  if (problem_ != CsvProblem::None || p_ >= text_.size()) return false;
  recordLine_ = line_;
  inRecord_ = true;
  return true;
}

// Expects p_ on the opening quote and leaves it just past the closing one. The text "a""b" gives
// the cell a"b.
void CsvReader::ReadQuotedCell(std::string& cell) {
  ++p_;
  while (p_ < text_.size()) {
    const char c = text_[p_];
    if (c == '"') {
      if (p_ + 1 < text_.size() && text_[p_ + 1] == '"') {
        cell += '"';
        p_ += 2;
        continue;
      }
      ++p_;
      return;
    }
    if (IsLineEnd(c)) {
      // A line break inside a cell is kept as the text holds it.
      const std::size_t next = SkipLineEnd(text_, p_);
      cell.append(text_.substr(p_, next - p_));
      p_ = next;
      ++line_;
      continue;
    }
    cell += c;
    ++p_;
  }
  problem_ = CsvProblem::UnclosedQuote;
}

void CsvReader::ReadPlainCell(std::string& cell) {
  const std::size_t start = p_;
  while (p_ < text_.size() && text_[p_] != separator_ && !IsLineEnd(text_[p_])) {
    // A quote may only open a cell: even a space before it makes the cell plain and the quote
    // stray.
    if (text_[p_] == '"') {
      problem_ = CsvProblem::StrayQuote;
      return;
    }
    ++p_;
  }
  cell.assign(text_.substr(start, p_ - start));
}

bool CsvReader::NextCell(std::string& cell) {
  if (!inRecord_) return false;
  cell.clear();
  // Kept from before the read, so an unclosed quote is reported where its cell began, not at the
  // end of the text.
  const int cellLine = line_;
  const bool quoted = p_ < text_.size() && text_[p_] == '"';
  if (quoted) {
    ReadQuotedCell(cell);
  } else {
    ReadPlainCell(cell);
  }
  if (problem_ != CsvProblem::None) return Fail(problem_, cellLine);
  if (quoted && p_ < text_.size() && text_[p_] != separator_ && !IsLineEnd(text_[p_])) {
    return Fail(CsvProblem::StrayQuote, cellLine);
  }
  // The record stays open after a separator, so the text a, yields "a" and then an empty cell.
  if (p_ < text_.size() && text_[p_] == separator_) {
    ++p_;
    return true;
  }
  // The record ends here: at a line end, or at the end of the text.
  if (p_ < text_.size()) {
    p_ = SkipLineEnd(text_, p_);
    ++line_;
  }
  inRecord_ = false;
  return true;
}

CsvReading ReadCsv(std::string_view text, char separator) {
  CsvReading reading;
  CsvReader csv(text, separator);
  std::string cell;
  while (csv.NextRecord()) {
    CsvRecord record;
    while (csv.NextCell(cell)) record.push_back(cell);
    // The inner loop also ends on a failure; the broken record is dropped and those before it are
    // kept.
    if (csv.Problem() != CsvProblem::None) break;
    reading.records.push_back(std::move(record));
    reading.lines.push_back(csv.RecordLine());
  }
  reading.problem = csv.Problem();
  reading.problemLine = csv.ProblemLine();
  return reading;
}

// Judges by the first line only: "a,b";c gives the semicolon, as the comma is inside quotes.
char DetectCsvSeparator(std::string_view text) {
  text = WithoutByteOrderMark(text);
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      // A doubled quote inside a quoted cell toggles twice, which leaves it quoted.
      quoted = !quoted;
    } else if (!quoted) {
      if (c == ',' || c == ';' || c == '\t') return c;
      if (IsLineEnd(c)) break;
    }
  }
  return ',';
}

std::string CsvCell(std::string_view cell, char separator) {
  const char special[] = {separator, '"', '\r', '\n'};
  // Outer spaces call for quotes too. A cell a"b is written as "a""b".
  const bool quoted =
      cell.find_first_of(std::string_view(special, sizeof special)) != std::string_view::npos ||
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

std::string CsvLine(const CsvRecord& cells, char separator) {
  std::string line;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k > 0) line += separator;
    line += CsvCell(cells[k], separator);
  }
  // An empty record leaves a bare line end, which reads back as one empty cell.
  line += "\r\n";
  return line;
}

}  // namespace brastel
