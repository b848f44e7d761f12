/*
 * Turns a message into display text by translating its template and its word arguments separately,
 * then filling one into the other.
 */
#include "ui/MessageText.h"

#include <QCoreApplication>
#include <string>
#include <vector>

namespace {

std::string Translated(const char* context, const std::string& source) {
  return QCoreApplication::translate(context, source.c_str()).toStdString();
}

// Strings pass through untranslated; a gas picks its translation context by whether it stands
// inside a sentence.
std::string ArgText(const MessageArg& arg) {
  if (const auto* text = std::get_if<std::string>(&arg)) return *text;
  if (const auto* field = std::get_if<Field>(&arg)) return Translated("Field", FieldWord(*field));
  const GasArg& gas = std::get<GasArg>(arg);
  return Translated(gas.inSentence ? "GasInSentence" : "Gas", GasWord(gas));
}

}  // namespace

QString MessageText(const Message& m) {
  std::vector<std::string> args;
  args.reserve(m.args.size());
  for (const MessageArg& arg : m.args) args.push_back(ArgText(arg));
  // Translated before filling, so the lookup sees the fixed template.
  const std::string pattern = Translated("Message", EnglishTemplate(m.id));
  return QString::fromStdString(FillPlaceholders(pattern, args));
}
