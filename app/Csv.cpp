#include "app/Csv.h"

#include <utility>

namespace {

using Traits = std::streambuf::traits_type;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool EndsField(Traits::int_type c) {
  return c == ',' || c == '\n' || c == '\r' || c == Traits::eof();
}

// Consumes a leading byte order mark; gives the bytes taken when they were not one.
std::string DropByteOrderMark(std::streambuf& in) {
  std::string taken;
  for (char expected : ByteOrderMark) {
    if (in.sgetc() != Traits::to_int_type(expected)) break;
    taken.push_back(Traits::to_char_type(in.sbumpc()));
  }
  return taken == ByteOrderMark ? std::string() : taken;
}

}  // namespace

bool CsvReader::Next(CsvRecord& record) {
  record.fields.clear();
  record.problem.clear();
  std::string lead = first_ ? DropByteOrderMark(in_) : std::string();
  first_ = false;
  if (lead.empty() && in_.sgetc() == Traits::eof()) return false;
  for (;;) {
    std::string& field = record.fields.emplace_back(std::move(lead));
    lead.clear();
    if (field.empty() && in_.sgetc() == '"') {
      in_.sbumpc();
      if (!Quoted(record, field)) return true;
      if (!EndsField(in_.sgetc())) record.problem = "text after the closing quote of a field";
    }
    for (auto c = in_.sgetc(); record.problem.empty() && !EndsField(c); c = in_.snextc()) {
      if (c == '"') record.problem = "a quote inside a field that does not start with one";
      field.push_back(Traits::to_char_type(c));
    }
    if (!record.problem.empty()) {
      SkipToRecordEnd();
      return true;
    }
    const auto separator = in_.sbumpc();
    if (separator == ',') continue;
    if (separator == '\r' && in_.sgetc() == '\n') in_.sbumpc();
    return true;
  }
}

// After the opening quote: up to and including the closing one.
bool CsvReader::Quoted(CsvRecord& record, std::string& field) {
  for (auto c = in_.sbumpc(); c != Traits::eof(); c = in_.sbumpc()) {
    if (c == '"' && in_.sgetc() != '"') return true;
    if (c == '"') in_.sbumpc();
    field.push_back(Traits::to_char_type(c));
  }
  record.problem = "a quoted field is not closed before the end of the input";
  return false;
}

void CsvReader::SkipToRecordEnd() {
  for (auto c = in_.sbumpc(); c != '\n' && c != Traits::eof(); c = in_.sbumpc()) {
  }
}

CsvLine& CsvLine::Add(std::string_view field) {
  if (!std::exchange(first_, false)) text_.push_back(',');
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    text_.append(field);
    return *this;
  }
  text_.push_back('"');
  for (char c : field) {
    if (c == '"') text_.push_back('"');
    text_.push_back(c);
  }
  text_.push_back('"');
  return *this;
}

std::string CsvLine::Close() {
  text_.push_back('\n');
  first_ = true;
  return std::exchange(text_, {});
}
