#pragma once
// A message of the session as the window shows it: its template and its field and gas names
// through the translations, its other arguments (numbers, the user's own text) as they stand.

#include <QString>
#include <string>
#include <vector>

#include "logic/Message.h"

QString MessageText(const Message& m);

// A text of the session, which holds UTF-8.
inline QString QText(const std::string& text) {
  return QString::fromStdString(text);
}

// A gas as the window names it, in the gas list or in the middle of a sentence.
QString GasText(const GasArg& gas);

// The gas list's entries in table order, in the user's language.
std::vector<std::string> GasListNames();
// A further name of each gas that the user may type, in table order and in the user's language;
// the list's own name where the language has no other.
std::vector<std::string> GasOtherNames();
