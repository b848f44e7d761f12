#pragma once
// How GoogleTest shows a Message that differs: its id's number and its English text, rather
// than the bytes of the struct.

#include <ostream>

#include "logic/Message.h"

inline void PrintTo(const Message& m, std::ostream* os) {
  *os << "{id " << static_cast<int>(m.id) << ": " << EnglishText(m) << "}";
}
