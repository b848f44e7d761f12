#pragma once
// Comma-separated values as RFC 4180 has them: fields separated by commas, records by CRLF (or
// a bare LF), a field quoted when it holds a comma, a quote or a line break, with "" for a quote.

#include <string>
#include <string_view>
#include <vector>

// The records of text held in memory, read in place: a field is a view of the text, but for a
// quoted one, which is unquoted into `unquoted`. A byte order mark is the caller's to drop.
struct CsvView {
  std::vector<std::string_view> fields;
  std::string unquoted;      // the quoted fields' texts; valid until the next record
  std::string_view problem;  // empty for a well-formed record
};

class CsvText {
 public:
  explicit CsvText(std::string_view text) : text_(text) {}

  // False when the text is read to its end.
  bool Next(CsvView& record);
  std::size_t Position() const { return at_; }

  // Where the record starting at `from` ends, past its line end; npos when it may go on past
  // the end of the text (a last line with no line end, or a quoted field not yet closed).
  // `scratch` is the record, read where the record has a quote.
  static std::size_t RecordEnd(std::string_view text, std::size_t from, CsvView& scratch);

 private:
  bool NextLine(std::string_view& line);
  std::string_view Quoted(CsvView& record, std::string_view rest);

  std::string_view text_;
  std::size_t at_ = 0;
};

// Appends the field to a record being written, quoted where RFC 4180 needs it.
void AppendCsvField(std::string& line, std::string_view field);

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
