#pragma once
// Comma-separated values: written as RFC 4180 writes them (CRLF after every record, a cell
// quoted only when it holds a comma, a quote, a line break or spaces at either end), and read
// as spreadsheets write them (CRLF, LF or CR line ends, a UTF-8 byte-order mark, any cell
// quoted, a line break inside a quoted cell).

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

struct CsvReading {
  std::vector<CsvRecord> records;
  // The line each record starts on (from 1), for messages.
  std::vector<int> lines;
  CsvProblem problem = CsvProblem::None;
  int problemLine = 0;  // where the cell with the problem starts
};

// Every record of text. A line end after the last record makes no empty record; an empty
// line elsewhere is a record of one empty cell.
CsvReading ReadCsv(std::string_view text);

// The cell as a record holds it: quoted, with its quotes doubled, when it needs to be.
std::string CsvCell(std::string_view cell);
// The cells separated by commas, and CRLF.
std::string CsvLine(const CsvRecord& cells);

}  // namespace brastel
