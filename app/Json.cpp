#include "app/Json.h"

#include <array>
#include <cctype>

namespace {

bool Digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Skips the digits at `at`; false when there are none.
bool Digits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && Digit(text[at])) ++at;
  return at > start;
}

// JSON's grammar of a number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool JsonNumber(std::string_view text) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  if (at < text.size() && text[at] == '0') {
    ++at;
  } else if (!Digits(text, at)) {
    return false;
  }
  if (at < text.size() && text[at] == '.' && !Digits(text, ++at)) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!Digits(text, at)) return false;
  }
  return at == text.size();
}

void AppendString(std::string& json, std::string_view text) {
  constexpr std::array<char, 17> hex{"0123456789abcdef"};
  json.push_back('"');
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json.push_back('\\');
      json.push_back(c);
    } else if (c == '\n') {
      json.append("\\n");
    } else if (c == '\t') {
      json.append("\\t");
    } else if (byte < 0x20) {
      json.append("\\u00").push_back(hex[byte >> 4]);
      json.push_back(hex[byte & 0xF]);
    } else {
      json.push_back(c);
    }
  }
  json.push_back('"');
}

}  // namespace

void JsonObject::Name(std::string_view name) {
  if (json_.size() > 1) json_.append(", ");
  AppendString(json_, name);
  json_.append(": ");
}

JsonObject& JsonObject::String(std::string_view name, std::string_view value) {
  Name(name);
  AppendString(json_, value);
  return *this;
}

JsonObject& JsonObject::Value(std::string_view name, std::string_view value) {
  if (!JsonNumber(value)) return String(name, value);
  Name(name);
  json_.append(value);
  return *this;
}

JsonObject& JsonObject::Strings(std::string_view name, const std::vector<std::string>& values) {
  Name(name);
  json_.push_back('[');
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i != 0) json_.append(", ");
    AppendString(json_, values[i]);
  }
  json_.push_back(']');
  return *this;
}

JsonObject& JsonObject::Null(std::string_view name) {
  Name(name);
  json_.append("null");
  return *this;
}

std::string JsonObject::Close() {
  json_.push_back('}');
  std::string object;
  object.swap(json_);
  json_.push_back('{');
  return object;
}
