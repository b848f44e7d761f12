#pragma once
// Comma-separated values as RFC 4180 has them: fields separated by commas, records by CRLF (or
// a bare LF), a field quoted when it holds a comma, a quote or a line break, with "" for a quote.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
  std::vector<std::string> fields;
  std::string problem;  // empty for a well-formed record
};

// The records of a stream one by one; a UTF-8 byte order mark before the first is dropped.
class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}

  // False at the end of the input. A malformed record is read to its end and says why.
  bool Next(CsvRecord& record);

 private:
  bool NextLine();
  std::string_view Quoted(CsvRecord& record, std::string& field, std::string_view rest);

  std::istream& in_;
  std::string line_;
  std::size_t lastFields_ = 0;
  bool first_ = true;
};

// One record being written, its fields added in turn and quoted where RFC 4180 needs it.
class CsvLine {
 public:
  CsvLine& Add(std::string_view field);
  // The record with its line end (a bare LF, as the chart data has it); the line starts anew.
  std::string Close();

 private:
  std::string text_;
  bool first_ = true;
};
