/*
 * Checks the CSV reader and writer against each other and against text as spreadsheets save it.
 * ReadCsv is tested on whole texts through two parameterized suites, one for readable input and
 * one for malformed input, while CsvReader is driven record by record and cell by cell. The
 * writing tests cover when CsvCell quotes and feed the output of CsvLine back to ReadCsv. The last
 * test covers DetectCsvSeparator, which picks a separator from the first record.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "text/Csv.h"

namespace brastel {
namespace {

using Records = std::vector<CsvRecord>;

// One text with what reading it should give. The entries of lines run parallel to records: each is
// the line, counted from 1, on which that record starts.
struct ReadCase {
  const char* what;
  std::string text;
  Records records;
  std::vector<int> lines;
};

// GoogleTest finds this overload through the namespace of its argument and shows the case by its
// description; without it the struct would be printed as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.what;
}

class CsvReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, ReadsTheRecordsAndWhereTheyStart) {
  const ReadCase& c = GetParam();
  const CsvReading reading = ReadCsv(c.text);
  EXPECT_EQ(reading.problem, CsvProblem::None);
  EXPECT_EQ(reading.records, c.records);
  EXPECT_EQ(reading.lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    SpreadsheetHabits, CsvReadTest,
    testing::Values(
        ReadCase{"CRLF line ends", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        ReadCase{"LF line ends", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        ReadCase{"CR line ends", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        ReadCase{
            "no line end after the last record", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        ReadCase{"a byte-order mark",
                 "\xEF\xBB\xBF"
                 "a,b\r\n",
                 {{"a", "b"}},
                 {1}},
        ReadCase{
            "every cell quoted", "\"a\",\"b\"\r\n\"1\",\"\"\r\n", {{"a", "b"}, {"1", ""}}, {1, 2}},
        ReadCase{"commas and doubled quotes in a quoted cell",
                 "\"x, \"\"y\"\"\",z\r\n",
                 {{"x, \"y\"", "z"}},
                 {1}},
        ReadCase{"line breaks in a quoted cell, kept as written",
                 "\"one\r\ntwo\nthree\",4\r\nnext\r\n",
                 {{"one\r\ntwo\nthree", "4"}, {"next"}},
                 {1, 4}},
        ReadCase{"trailing empty columns",
                 "a,b,,\r\n1,2,,\r\n",
                 {{"a", "b", "", ""}, {"1", "2", "", ""}},
                 {1, 2}},
        ReadCase{"a comma ending the text", "a,", {{"a", ""}}, {1}},
        ReadCase{
            "an empty line between records", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}, {1, 2, 3}},
        ReadCase{"spaces kept", " a , b \r\n", {{" a ", " b "}}, {1}},
        ReadCase{"nothing at all", "", {}, {}}));

// The line is where the faulty cell starts, counted from 1, not where the reader noticed the
// fault.
struct ProblemCase {
  const char* what;
  std::string text;
  CsvProblem problem;
  int line;
};

void PrintTo(const ProblemCase& c, std::ostream* os) {
  *os << c.what;
}

class CsvProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(CsvProblemTest, NamesTheProblemAndTheLineOfItsCell) {
  const ProblemCase& c = GetParam();
  const CsvReading reading = ReadCsv(c.text);
  EXPECT_EQ(reading.problem, c.problem);
  EXPECT_EQ(reading.problemLine, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    MalformedFiles, CsvProblemTest,
    testing::Values(
        ProblemCase{"a quoted cell left open", "a\r\n\"b,\r\nc\r\n", CsvProblem::UnclosedQuote, 2},
        ProblemCase{"a quote inside an unquoted cell", "a\r\nb\"c\r\n", CsvProblem::StrayQuote, 2},
        ProblemCase{"text after the closing quote", "a\r\n\"b\"c,d\r\n", CsvProblem::StrayQuote, 2},
        ProblemCase{"a problem after a cell of several lines", "\"1\n2\n3\",\"x\"y\r\n",
                    CsvProblem::StrayQuote, 3}));

TEST(CsvReaderTest, ANewRecordSkipsWhatIsLeftOfTheLastOneLineBreaksInCellsIncluded) {
  CsvReader csv("a,\"skipped\r\ncell\",c\r\nd,e\r\n\"f\"\r\n");
  std::string cell;
  ASSERT_TRUE(csv.NextRecord());
  ASSERT_TRUE(csv.NextCell(cell));
  EXPECT_EQ(cell, "a");
  ASSERT_TRUE(csv.NextRecord());
  EXPECT_EQ(csv.RecordLine(), 3);
  ASSERT_TRUE(csv.NextCell(cell));
  EXPECT_EQ(cell, "d");
  ASSERT_TRUE(csv.NextCell(cell));
  EXPECT_EQ(cell, "e");
  // The end of a record stops NextCell, which does not run on into the next record; only
  // NextRecord moves there.
  EXPECT_FALSE(csv.NextCell(cell));
  ASSERT_TRUE(csv.NextRecord());
  ASSERT_TRUE(csv.NextCell(cell));
  EXPECT_EQ(cell, "f");
  EXPECT_FALSE(csv.NextRecord());
  // NextRecord returns false both at the end of the text and on a problem, so a caller needs
  // Problem() to tell them apart.
  EXPECT_EQ(csv.Problem(), CsvProblem::None);
}

TEST(CsvReaderTest, AProblemInTheCellsSkippedStillStopsTheReading) {
  CsvReader csv("a,b\"c\r\nd\r\n");
  std::string cell;
  ASSERT_TRUE(csv.NextRecord());
  ASSERT_TRUE(csv.NextCell(cell));
  // The stray quote lies in a cell that was never asked for. Skipping finds it all the same, and
  // from then on neither records nor cells are given out.
  EXPECT_FALSE(csv.NextRecord());
  EXPECT_EQ(csv.Problem(), CsvProblem::StrayQuote);
  EXPECT_EQ(csv.ProblemLine(), 1);
  EXPECT_FALSE(csv.NextCell(cell));
}

// Separators, quotes, line breaks and a space at either end call for quoting; an empty cell or a
// minus sign does not. In the "hi" case the 8 characters grow to 12: two for the doubled quotes
// and two for the outer pair.
TEST(CsvWriteTest, QuotesACellOnlyWhenItMustAndDoublesItsQuotes) {
  EXPECT_EQ(CsvCell("plain"), "plain");
  EXPECT_EQ(CsvCell(""), "");
  EXPECT_EQ(CsvCell("-12"), "-12");
  EXPECT_EQ(CsvCell("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvCell("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CsvCell("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(CsvCell("cr\r"), "\"cr\r\"");
  EXPECT_EQ(CsvCell(" padded"), "\" padded\"");
  EXPECT_EQ(CsvCell("padded "), "\"padded \"");
  EXPECT_EQ(CsvLine({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(CsvWriteTest, WhatIsWrittenReadsBackCellForCell) {
  const Records records{{"index", "name", "description"},
                        {"0", "A, \"B\"", "line\r\nbreak"},
                        {"1", "", " x "},
                        {"2", "\"", ",,,"}};
  std::string text;
  // CsvLine ends each record with CRLF, so the lines can simply be joined.
  for (const CsvRecord& record : records) text += CsvLine(record);
  const CsvReading reading = ReadCsv(text);
  EXPECT_EQ(reading.problem, CsvProblem::None);
  EXPECT_EQ(reading.records, records);
}

TEST(CsvWriteTest, QuotesTheCellsThatHoldTheSeparatorInUse) {
  EXPECT_EQ(CsvCell("a;b", ';'), "\"a;b\"");
  EXPECT_EQ(CsvCell("a,b", ';'), "a,b");
  EXPECT_EQ(CsvCell("a\tb", '\t'), "\"a\tb\"");
  EXPECT_EQ(CsvLine({"a", "b;c", "d,e"}, ';'), "a;\"b;c\";d,e\r\n");
  // The second name holds each of the three separators and a quote, so it needs quoting whichever
  // one is in use.
  const Records records{{"move", "name"}, {"33", "A;B,\"C\tD"}};
  for (const char separator : {',', ';', '\t'}) {
    std::string text;
    for (const CsvRecord& record : records) text += CsvLine(record, separator);
    EXPECT_EQ(ReadCsv(text, separator).records, records) << separator;
  }
}

// The choice falls back to a comma when the first record has none of the three separators, even if
// a later record has one. In the case with a doubled quote, the pair does not close the cell, so
// the comma after it is still part of the name and the semicolon wins.
TEST(CsvSeparatorTest, IsTheFirstSeparatorOutsideQuotesInTheFirstRecord) {
  const std::pair<std::string, char> cases[] = {
      {"move,power\r\n", ','},
      {"move;power\r\n33,40\r\n", ';'},
      {"move\tpower\n", '\t'},
      {"\xEF\xBB\xBF\"move\";\"power\"\r\n", ';'},
      // A separator inside a quoted header cell is part of its name.
      {"\"a,b\";c,d\n", ';'},
      {"\"a\"\"b,\";c\n", ';'},
      // A header of one column reads the same whatever the separator.
      {"move\r\n33;40\r\n", ','},
      {"move|power\n", ','},
      {"", ','},
  };
  for (const auto& [text, separator] : cases) {
    EXPECT_EQ(DetectCsvSeparator(text), separator) << text;
  }
}

}  // namespace
}  // namespace brastel
