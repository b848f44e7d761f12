#pragma once
// The little JSON the command line writes: one object of strings, numbers and string arrays.
// Strings pass UTF-8 unchanged; quotes, backslashes and control characters are escaped.

#include <string>
#include <string_view>
#include <vector>

class JsonObject {
 public:
  JsonObject& String(std::string_view name, std::string_view value);
  // A number when the text is one as JSON writes numbers (as the program's number texts are),
  // else a string.
  JsonObject& Value(std::string_view name, std::string_view value);
  JsonObject& Strings(std::string_view name, const std::vector<std::string>& values);
  JsonObject& Null(std::string_view name);

  // The object, closed; the builder starts a new one.
  std::string Close();

 private:
  void Name(std::string_view name);

  std::string json_ = "{";
};
