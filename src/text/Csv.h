#pragma once
// Comma-separated values: written as RFC 4180 writes them (CRLF after every record, a cell
// quoted only when it holds the separator, a quote, a line break or spaces at either end), and
// read as spreadsheets write them (CRLF, LF or CR line ends, a UTF-8 byte-order mark, any cell
// quoted, a line break inside a quoted cell). The separator is a comma unless said otherwise:
// spreadsheets in locales whose decimal mark is the comma write semicolons, and some tabs.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brastel {

using CsvRecord = std::vector<std::string>;

enum class CsvProblem {
  None,
  UnclosedQuote,  // a quoted cell runs to the end of the text
  StrayQuote,     // a quote inside a cell that does not start with one, or text after the
                  // closing quote of a cell
};

// Reads a text record by record and cell by cell, holding one cell at a time: a file of a
// million empty lines, or of one line of a million commas, costs no more than its text.
//
//   CsvReader csv(text);
//   while (csv.NextRecord()) {
//     while (csv.NextCell(cell)) { ... }
//   }
//   if (csv.Problem() != CsvProblem::None) { ... }
//
// A line end after the last record makes no empty record; an empty line elsewhere is a
// record of one empty cell.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text, char separator = ',');

  // Moves to the next record, skipping what is left of the current one; false at the end of
  // the text or once a problem was met.
  bool NextRecord();
  // The next cell of the record; false at the end of the record or at a problem.
  bool NextCell(std::string& cell);
  // The line the current record starts on (from 1).
  int RecordLine() const { return recordLine_; }

  CsvProblem Problem() const { return problem_; }
  int ProblemLine() const { return problemLine_; }  // where the cell with the problem starts

 private:
  bool Fail(CsvProblem problem, int line);
  void ReadQuotedCell(std::string& cell);
  void ReadPlainCell(std::string& cell);

  std::string_view text_;
  char separator_;
  std::size_t p_ = 0;
  int line_ = 1;
  int recordLine_ = 0;
  bool inRecord_ = false;
  CsvProblem problem_ = CsvProblem::None;
  int problemLine_ = 0;
};

struct CsvReading {
  std::vector<CsvRecord> records;
  // The line each record starts on (from 1), for messages.
  std::vector<int> lines;
  CsvProblem problem = CsvProblem::None;
  int problemLine = 0;  // where the cell with the problem starts
};

// Every record of text at once, for texts known to be small (tests, benchmarks); a file a user
// gives is read with CsvReader.
CsvReading ReadCsv(std::string_view text, char separator = ',');

// The separator of a table, told by its first record (after a byte-order mark): the first
// comma, semicolon or tab outside quotes. A first record with none of them is one column, and
// reads the same whatever the separator; it is then a comma.
char DetectCsvSeparator(std::string_view text);

// The cell as a record holds it: quoted, with its quotes doubled, when it needs to be.
std::string CsvCell(std::string_view cell, char separator = ',');
// The cells, separated, and CRLF.
std::string CsvLine(const CsvRecord& cells, char separator = ',');

}  // namespace brastel
