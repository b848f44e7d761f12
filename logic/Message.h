#pragma once
// What the program tells the user, as an id with its arguments. Only the window turns a message
// into text, through its translations; the command line and the tests use the English text.
// Each template numbers its arguments %1, %2, ... in the order the message carries them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Outcome.h"
#include "logic/Fields.h"

enum class MessageId : std::uint8_t {
  // Failures, shown in the status line.
  NotANumber,
  IntegerRange,
  ZeroMass,
  ZeroVolume,
  AbsoluteZero,
  BelowAbsoluteZero,
  ZeroPressure,
  BelowVacuum,
  OutOfRange,
  NoGasState,
  NoVolume,
  NoRoot,  // %1 steps
  FlatDerivative,
  SpuriousRoot,
  BadGasIndex,
  NoStopChosen,
  StartNotANumber,
  NoMassOrVolume,
  StopNotAboveStart,
  NoGasChosen,
  NoStopPossible,
  DecimalComma,          // %1 field, %2 its quoted text
  ConversionOutOfRange,  // %1 field, %2 its quoted text
  // Notes: doubts that stop nothing.
  ReadInPart,           // %1 field, %2 its quoted text, %3 the number read
  NotAGas,              // %1 the quoted text
  OutsideRange,         // %1 °F
  DenseBeyondEquation,  // %1 gas
  SeveralVolumes,
  LiquidAbovePressure,   // %1 °F, %2 gas, %3 vapour pressure psi gauge, %4 the given psi gauge
  PartlyLiquid,          // %1 g, %2 gas, %3 L, %4 °F, %5 vapour pressure psi gauge
  ChartLiquidBelow,      // %1 °F
  ChartNoGasStateBelow,  // %1 °F
  // The reference equation beside a result: %1 gas, %2 the equation's name, then
  ReferenceHigh,              // %3 its value, %4 the unit as a field, %5 per cent
  ReferenceLow,               // as ReferenceHigh
  ReferenceLiquid,            // %3 kg/m³, %4 grams, %5 liters
  ReferenceTwoPhase,          // %3 the vapour pressure, psi gauge
  ReferenceBelowTemperature,  // %3 the equation's lowest °F
  ReferenceAboveTemperature,  // %3 its highest °F
  ReferenceAbovePressure,     // %3 its highest pressure, MPa absolute
  NoReferenceValue,
  // Why a shown value is out of date: %1 gas, %2 °F and the two quantities given.
  ComputedForPressure,  // %3 liters, %4 grams
  ComputedForVolume,    // %3 psi, %4 grams
  ComputedForMass,      // %3 psi, %4 liters
  TwinNotConverted,     // %1 the field that could not be converted
  // The chart's title: %1 grams, %2 the gas, %3 liters, as typed.
  ChartTitle,
};

// A gas by its table row, named as the gas list names it, or in the middle of a sentence
// ("carbon dioxide").
struct GasArg {
  std::size_t row = 0;
  bool inSentence = false;
  bool operator==(const GasArg&) const = default;
};

// An argument is a text shown as it stands (a number, a quoted input), a field named by its
// unit as the user reads it ("grams", "°C"), or a gas.
using MessageArg = std::variant<std::string, Field, GasArg>;

struct Message {
  MessageId id;
  std::vector<MessageArg> args;
  bool operator==(const Message&) const = default;
};

// The English template of an id, with its %1, %2, ... placeholders.
const char* EnglishTemplate(MessageId id);

// How the English texts name a gas.
std::string GasWord(const GasArg& gas);

// The template with each %n replaced by the n-th argument, in one pass: an argument that itself
// holds "%1" stays as it is.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& args);

std::string EnglishText(const Message& m);
// EnglishText appended to `text`, which allocates nothing once `text` has the room.
void AppendEnglishText(std::string& text, const Message& m);

// The failure a Fault stands for.
Message MessageOf(Fault fault);

// The English status-line wording of a Fault, for the command line and logs; the window
// translates the message itself.
std::string FaultMessage(Fault fault);

// A field's text as a message shows it: on one line, control characters written as escapes
// (\n, \x01), cut with an ellipsis after 40 characters; Quoted puts it in single quotes.
std::string Shown(std::string_view text);
std::string Quoted(std::string_view text);
