#include "ui/MessageText.h"

#include <QCoreApplication>
#include <array>

#include "model/GasTable.h"

namespace {

// The table's gas names, as the gas list and as a sentence name them, for the catalogue: the
// model knows no translation. The catalogue test holds these to the table.
[[maybe_unused]] constexpr std::array ListNames{
    QT_TRANSLATE_NOOP("Gas", "Helium"),   QT_TRANSLATE_NOOP("Gas", "Neon"),
    QT_TRANSLATE_NOOP("Gas", "Argon"),    QT_TRANSLATE_NOOP("Gas", "Hydrogen"),
    QT_TRANSLATE_NOOP("Gas", "Nitrogen"), QT_TRANSLATE_NOOP("Gas", "Oxygen"),
    QT_TRANSLATE_NOOP("Gas", "Air"),      QT_TRANSLATE_NOOP("Gas", "Carbon Dioxide"),
    QT_TRANSLATE_NOOP("Gas", "Ammonia"),  QT_TRANSLATE_NOOP("Gas", "Methane"),
};
[[maybe_unused]] constexpr std::array SentenceNames{
    QT_TRANSLATE_NOOP("GasInSentence", "helium"),
    QT_TRANSLATE_NOOP("GasInSentence", "neon"),
    QT_TRANSLATE_NOOP("GasInSentence", "argon"),
    QT_TRANSLATE_NOOP("GasInSentence", "hydrogen"),
    QT_TRANSLATE_NOOP("GasInSentence", "nitrogen"),
    QT_TRANSLATE_NOOP("GasInSentence", "oxygen"),
    QT_TRANSLATE_NOOP("GasInSentence", "air"),
    QT_TRANSLATE_NOOP("GasInSentence", "carbon dioxide"),
    QT_TRANSLATE_NOOP("GasInSentence", "ammonia"),
    QT_TRANSLATE_NOOP("GasInSentence", "methane"),
};

// A further name of each gas that a user of the language may type, such as French "gaz
// carbonique" beside "dioxyde de carbone"; the list's name where the language has no other.
[[maybe_unused]] constexpr std::array OtherNames{
    QT_TRANSLATE_NOOP("GasOtherName", "Helium"),
    QT_TRANSLATE_NOOP("GasOtherName", "Neon"),
    QT_TRANSLATE_NOOP("GasOtherName", "Argon"),
    QT_TRANSLATE_NOOP("GasOtherName", "Hydrogen"),
    QT_TRANSLATE_NOOP("GasOtherName", "Nitrogen"),
    QT_TRANSLATE_NOOP("GasOtherName", "Oxygen"),
    QT_TRANSLATE_NOOP("GasOtherName", "Air"),
    QT_TRANSLATE_NOOP("GasOtherName", "Carbon Dioxide"),
    QT_TRANSLATE_NOOP("GasOtherName", "Ammonia"),
    QT_TRANSLATE_NOOP("GasOtherName", "Methane"),
};

std::string Translated(const char* context, const std::string& source) {
  return QCoreApplication::translate(context, source.c_str()).toStdString();
}

std::string ArgText(const MessageArg& arg) {
  if (const auto* text = std::get_if<std::string>(&arg)) return *text;
  if (const auto* field = std::get_if<Field>(&arg)) return Translated("Field", FieldWord(*field));
  return GasText(std::get<GasArg>(arg)).toStdString();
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

QString GasText(const GasArg& gas) {
  return QCoreApplication::translate(gas.inSentence ? "GasInSentence" : "Gas",
                                     GasWord(gas).c_str());
}

std::vector<std::string> GasListNames() {
  std::vector<std::string> names;
  for (std::size_t row = 0; row < GasCount; ++row) {
    names.push_back(GasText({row, false}).toStdString());
  }
  return names;
}

std::vector<std::string> GasOtherNames() {
  std::vector<std::string> names;
  for (std::size_t row = 0; row < GasCount; ++row) {
    names.push_back(Translated("GasOtherName", GasWord({row, false})));
  }
  return names;
}
