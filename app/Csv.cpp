#include "app/Csv.h"

#include <algorithm>
#include <utility>

void AppendCsvField(std::string& line, std::string_view field) {
  // Not find_first_of, which looks up each character of the field in the set with a call.
  const bool plain = std::none_of(field.begin(), field.end(), [](char c) {
    return c == ',' || c == '"' || c == '\r' || c == '\n';
  });
  if (plain) {
    line.append(field);
    return;
  }
  line.push_back('"');
  for (char c : field) {
    if (c == '"') line.push_back('"');
    line.push_back(c);
  }
  line.push_back('"');
}

CsvLine& CsvLine::Add(std::string_view field) {
  if (std::exchange(first_, false)) {
    text_.reserve(512);  // a batch row with its results, without growing
  } else {
    text_.push_back(',');
  }
  AppendCsvField(text_, field);
  return *this;
}

// A line without its LF; the text's last line may lack one.
bool CsvText::NextLine(std::string_view& line) {
  if (at_ >= text_.size()) return false;
  const std::size_t end = std::min(text_.find('\n', at_), text_.size());
  line = text_.substr(at_, end - at_);
  at_ = std::min(end + 1, text_.size());
  return true;
}

bool CsvText::Next(CsvView& record) {
  record.fields.clear();
  record.unquoted.clear();
  // Unquoted, a field is never longer than the record's text, so the views into it stay put.
  record.unquoted.reserve(text_.size() - at_);
  record.problem = {};
  std::string_view rest;
  if (!NextLine(rest)) return false;
  for (;;) {
    if (rest.starts_with('"')) {
      const std::size_t start = record.unquoted.size();
      rest = Quoted(record, rest.substr(1));
      record.fields.push_back(std::string_view(record.unquoted).substr(start));
      if (!record.problem.empty()) return true;
      if (!rest.empty() && rest != "\r" && rest.front() != ',') {
        record.problem = "text after the closing quote of a field";
        return true;
      }
    } else {
      const std::size_t end = std::min(rest.find(','), rest.size());
      record.fields.push_back(rest.substr(0, end));
      rest.remove_prefix(end);
      if (record.fields.back().find('"') != std::string_view::npos) {
        record.problem = "a quote inside a field that does not start with one";
        return true;
      }
    }
    if (!rest.starts_with(',')) break;
    rest.remove_prefix(1);
  }
  if (record.fields.back().ends_with('\r')) record.fields.back().remove_suffix(1);
  return true;
}

std::string_view CsvText::Quoted(CsvView& record, std::string_view rest) {
  std::string& field = record.unquoted;
  for (;;) {
    const std::size_t quote = rest.find('"');
    if (quote == std::string_view::npos) {
      field.append(rest).push_back('\n');
      if (!NextLine(rest)) {
        record.problem = "a quoted field is not closed before the end of the input";
        return {};
      }
      continue;
    }
    field.append(rest.substr(0, quote));
    rest.remove_prefix(quote + 1);
    if (!rest.starts_with('"')) return rest;
    field.push_back('"');
    rest.remove_prefix(1);
  }
}

std::size_t CsvText::RecordEnd(std::string_view text, std::size_t from, CsvView& scratch) {
  const std::size_t lineEnd = text.find('\n', from);
  if (lineEnd == std::string_view::npos) return lineEnd;
  // Only a quoted field goes on past its line.
  if (text.substr(from, lineEnd - from).find('"') == std::string_view::npos) return lineEnd + 1;
  CsvText rest(text.substr(from));
  rest.Next(scratch);
  if (scratch.problem.starts_with("a quoted field is not closed")) return std::string_view::npos;
  return from + rest.Position();
}

std::string CsvLine::Close() {
  text_.push_back('\n');
  first_ = true;
  return std::exchange(text_, {});
}
