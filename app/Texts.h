#pragma once
// Building the command line's messages. One append after another, rather than "text" + string,
// which g++ 12 warns about wrongly (a false -Wrestrict on std::string's operator+).

#include <string>
#include <string_view>

#include "logic/Message.h"  // Quoted: 'text', as a message quotes what the user wrote

template <typename... Parts>
std::string Concat(const Parts&... parts) {
  std::string text;
  (text.append(std::string_view(parts)), ...);
  return text;
}
