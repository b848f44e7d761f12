#include "logic/Message.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "logic/Translatable.h"
#include "model/GasTable.h"
#include "model/Solvers.h"

namespace {

constexpr std::size_t QuoteLength = 40;

struct Template {
  MessageId id;
  const char* text;
};

constexpr auto Templates = std::to_array<Template>({
    {MessageId::NotANumber,
     TRANSLATABLE("Message",
                  "Not a number: enter digits with an optional sign, point and exponent")},
    {MessageId::IntegerRange, TRANSLATABLE("Message", "Value out of range for this field")},
    {MessageId::ZeroMass,
     TRANSLATABLE("Message", "Mass must not be zero: enter a mass in grams or pounds")},
    {MessageId::ZeroVolume,
     TRANSLATABLE("Message", "Volume must not be zero: enter a volume in liters or cubic inches")},
    {MessageId::AbsoluteZero,
     TRANSLATABLE("Message", "Temperature of absolute zero is not allowed")},
    {MessageId::BelowAbsoluteZero,
     TRANSLATABLE("Message", "Temperature below absolute zero is not allowed")},
    {MessageId::ZeroPressure,
     TRANSLATABLE("Message",
                  "Absolute pressure of zero is not allowed: enter a gauge pressure above "
                  "-14.6959 psi")},
    {MessageId::BelowVacuum,
     TRANSLATABLE("Message",
                  "Absolute pressure below zero is not allowed: enter a gauge pressure above "
                  "-14.6959 psi")},
    {MessageId::OutOfRange,
     TRANSLATABLE("Message", "Result out of range: check the values entered")},
    {MessageId::NoGasState,
     TRANSLATABLE("Message",
                  "No gas state: the equation gives no positive pressure for this much gas in "
                  "this volume at this temperature")},
    {MessageId::NoVolume,
     TRANSLATABLE("Message",
                  "No solution: the equation has no volume for this pressure and temperature")},
    {MessageId::NoRoot,
     TRANSLATABLE("Message",
                  "No solution for this pressure and temperature (Newton method did not "
                  "converge in %1 steps)")},
    {MessageId::FlatDerivative,
     TRANSLATABLE("Message",
                  "No solution for this pressure and temperature (Newton method met a flat "
                  "slope)")},
    {MessageId::SpuriousRoot,
     TRANSLATABLE("Message",
                  "No solution for this pressure and temperature (Newton method ended where the "
                  "equation does not hold)")},
    {MessageId::BadGasIndex, TRANSLATABLE("Message", "Unknown gas: choose a gas from the list")},
    {MessageId::NoStopChosen, TRANSLATABLE("Message", "Choose a stop temperature first")},
    {MessageId::StartNotANumber,
     TRANSLATABLE("Message", "Start temperature is not a number: enter it in degrees F")},
    {MessageId::NoMassOrVolume,
     TRANSLATABLE("Message", "Enter a mass and a volume above zero first")},
    {MessageId::StopNotAboveStart,
     TRANSLATABLE("Message", "Stop temperature must be above the start temperature")},
    {MessageId::NoGasChosen, TRANSLATABLE("Message", "Choose a gas from the list")},
    {MessageId::NoStopPossible,
     TRANSLATABLE("Message", "No stop temperature: the start must be below 485 °F")},
    {MessageId::DecimalComma,
     TRANSLATABLE("Message",
                  "%1: %2 is not a number: write decimals with a point (12.5) and no thousands "
                  "separators")},
    {MessageId::ConversionOutOfRange, TRANSLATABLE("Message", "%1: %2 is out of range")},
    {MessageId::ReadInPart, TRANSLATABLE("Message", "%1: %2 is read as %3")},
    {MessageId::NotAGas, TRANSLATABLE("Message", "%1 is not one of the ten gases")},
    {MessageId::OutsideRange,
     TRANSLATABLE("Message",
                  "The temperature %1 °F lies outside -60 to 500 °F, where the equation is "
                  "reasonable")},
    {MessageId::DenseBeyondEquation,
     TRANSLATABLE("Message",
                  "The density is beyond what the equation handles well (above 0.8 of %1's "
                  "critical density)")},
    {MessageId::SeveralVolumes,
     TRANSLATABLE("Message",
                  "The equation has more than one volume at this pressure and temperature; the "
                  "largest is shown")},
    {MessageId::LiquidAbovePressure,
     TRANSLATABLE("Message",
                  "At %1 °F %2 condenses above %3 psi gauge (its vapour pressure): at %4 psi it "
                  "is a liquid, which the equation does not describe")},
    {MessageId::PartlyLiquid,
     TRANSLATABLE("Message",
                  "%1 g of %2 in %3 L at %4 °F would be partly liquid, which the equation does "
                  "not describe; liquid and vapour together stay at the vapour pressure, %5 psi "
                  "gauge")},
    {MessageId::ChartLiquidBelow,
     TRANSLATABLE("Message",
                  "Below %1 °F the tank would hold liquid: there the curve crosses the "
                  "vapour-pressure line")},
    {MessageId::ChartNoGasStateBelow,
     TRANSLATABLE("Message",
                  "Below %1 °F the equation gives no gas state for this much gas in this "
                  "volume")},
    {MessageId::ReferenceHigh,
     TRANSLATABLE("Message",
                  "The reference equation for %1 (%2) gives %3 %4 here: this result is %5 % "
                  "high")},
    {MessageId::ReferenceLow,
     TRANSLATABLE("Message",
                  "The reference equation for %1 (%2) gives %3 %4 here: this result is %5 % "
                  "low")},
    {MessageId::ReferenceLiquid,
     TRANSLATABLE("Message",
                  "The reference equation for %1 (%2) gives a liquid of %3 kg/m³ here, %4 g in "
                  "%5 L, which this equation does not describe")},
    {MessageId::ReferenceTwoPhase,
     TRANSLATABLE("Message",
                  "The reference equation for %1 (%2) gives liquid and vapour together here, at "
                  "the vapour pressure %3 psi gauge")},
    {MessageId::ReferenceBelowTemperature,
     TRANSLATABLE("Message",
                  "No reference value for %1 below %3 °F, the lowest temperature of %2")},
    {MessageId::ReferenceAboveTemperature,
     TRANSLATABLE("Message",
                  "No reference value for %1 above %3 °F, the highest temperature of %2")},
    {MessageId::ReferenceAbovePressure,
     TRANSLATABLE("Message", "No reference value for %1 above %3 MPa, the highest pressure of %2")},
    {MessageId::NoReferenceValue,
     TRANSLATABLE("Message", "The reference equation for %1 (%2) gives no value for this state")},
    {MessageId::ComputedForPressure,
     TRANSLATABLE("Message", "out of date: computed for %1 at %2 °F, %3 liters, %4 grams")},
    {MessageId::ComputedForVolume,
     TRANSLATABLE("Message", "out of date: computed for %1 at %2 °F, %3 psi, %4 grams")},
    {MessageId::ComputedForMass,
     TRANSLATABLE("Message", "out of date: computed for %1 at %2 °F, %3 psi, %4 liters")},
    {MessageId::TwinNotConverted,
     TRANSLATABLE("Message", "out of date: %1 could not be converted")},
    {MessageId::ChartTitle,
     TRANSLATABLE("Message", "Pressure vs. Temperature for %1 grams of %2 in a %3 liter tank.")},
});

// Where a UTF-8 sequence starting with this byte ends, counted from it.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string Hex(unsigned value, int digits, const char* prefix) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%s%0*X", prefix, digits, value);
  return text.data();
}

// A character that would break the line or show as nothing, written so that it can be seen.
std::string Escaped(unsigned char c) {
  switch (c) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      return Hex(c, 2, "\\x");
  }
}

// The C1 controls (U+0080..U+009F) and the line and paragraph separators break or hide text
// just as the ASCII controls do.
bool IsInvisibleSequence(std::string_view sequence, unsigned& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
  if (sequence.size() == 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) {
    codePoint = byte(1);
    return true;
  }
  if (sequence.size() == 3 && byte(0) == 0xE2 && byte(1) == 0x80 &&
      (byte(2) == 0xA8 || byte(2) == 0xA9)) {
    codePoint = 0x2000u + (byte(2) - 0x80u);
    return true;
  }
  return false;
}

}  // namespace

const char* EnglishTemplate(MessageId id) {
  for (const Template& t : Templates) {
    if (t.id == id) return t.text;
  }
  return "";
}

std::string GasWord(const GasArg& gas) {
  std::string name(GasName(gas.row));
  if (gas.inSentence) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

namespace {

// Appends the pattern with each %n replaced by appendArg(text, n - 1), for n from 1 to count.
template <typename AppendArg>
void AppendFilled(std::string& text, std::string_view pattern, std::size_t count,
                  const AppendArg& appendArg) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool digit = i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
    if (pattern[i] != '%' || !digit) {
      text.push_back(pattern[i]);
      continue;
    }
    std::size_t n = 0, end = i + 1;
    while (end < pattern.size() && end < i + 3 && pattern[end] >= '0' && pattern[end] <= '9') {
      n = n * 10 + static_cast<std::size_t>(pattern[end] - '0');
      ++end;
    }
    if (n > count) {  // "%12" with one argument is "%1" followed by "2"
      n = static_cast<std::size_t>(pattern[i + 1] - '0');
      end = i + 2;
    }
    if (n >= 1 && n <= count) {
      appendArg(text, n - 1);
    } else {
      text.append(pattern.substr(i, end - i));
    }
    i = end - 1;
  }
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& args) {
  std::string text;
  text.reserve(pattern.size() + 16 * args.size());
  AppendFilled(text, pattern, args.size(),
               [&args](std::string& out, std::size_t n) { out.append(args[n]); });
  return text;
}

void AppendEnglishText(std::string& text, const Message& m) {
  AppendFilled(text, EnglishTemplate(m.id), m.args.size(), [&m](std::string& out, std::size_t n) {
    const MessageArg& arg = m.args[n];
    if (const auto* word = std::get_if<std::string>(&arg)) {
      out.append(*word);
    } else if (const auto* field = std::get_if<Field>(&arg)) {
      out.append(FieldWord(*field));
    } else {
      const GasArg& gas = std::get<GasArg>(arg);
      const std::size_t from = out.size();
      out.append(GasName(gas.row));
      if (!gas.inSentence) return;
      for (std::size_t i = from; i < out.size(); ++i) {
        out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
      }
    }
  });
}

std::string EnglishText(const Message& m) {
  std::string text;
  AppendEnglishText(text, m);
  return text;
}

Message MessageOf(Fault fault) {
  switch (fault) {
    case Fault::NotANumber:
      return {MessageId::NotANumber, {}};
    case Fault::IntegerRange:
      return {MessageId::IntegerRange, {}};
    case Fault::ZeroMass:
      return {MessageId::ZeroMass, {}};
    case Fault::ZeroVolume:
      return {MessageId::ZeroVolume, {}};
    case Fault::AbsoluteZero:
      return {MessageId::AbsoluteZero, {}};
    case Fault::BelowAbsoluteZero:
      return {MessageId::BelowAbsoluteZero, {}};
    case Fault::ZeroPressure:
      return {MessageId::ZeroPressure, {}};
    case Fault::BelowVacuum:
      return {MessageId::BelowVacuum, {}};
    case Fault::OutOfRange:
      return {MessageId::OutOfRange, {}};
    case Fault::NoGasState:
      return {MessageId::NoGasState, {}};
    case Fault::NoVolume:
      return {MessageId::NoVolume, {}};
    case Fault::NoRoot:
      return {MessageId::NoRoot, {std::to_string(MaxNewtonSteps)}};
    case Fault::FlatDerivative:
      return {MessageId::FlatDerivative, {}};
    case Fault::SpuriousRoot:
      return {MessageId::SpuriousRoot, {}};
    case Fault::BadGasIndex:
      return {MessageId::BadGasIndex, {}};
    case Fault::NoStopChosen:
      return {MessageId::NoStopChosen, {}};
    case Fault::StartNotANumber:
      return {MessageId::StartNotANumber, {}};
    case Fault::NoMassOrVolume:
      return {MessageId::NoMassOrVolume, {}};
    case Fault::StopNotAboveStart:
      return {MessageId::StopNotAboveStart, {}};
    case Fault::NoGasChosen:
      return {MessageId::NoGasChosen, {}};
    case Fault::NoStopPossible:
      return {MessageId::NoStopPossible, {}};
  }
  return {MessageId::OutOfRange, {}};
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '\'');
  quoted.append(Shown(text)).push_back('\'');
  return quoted;
}

std::string Shown(std::string_view text) {
  std::string quoted;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (shown == QuoteLength) {
      quoted.append("…");
      break;
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = std::min(SequenceLength(lead), text.size() - i);
    const std::string_view sequence = text.substr(i, length);
    unsigned codePoint = 0;
    if (lead < 0x20 || lead == 0x7F) {
      quoted.append(Escaped(lead));
    } else if (IsInvisibleSequence(sequence, codePoint)) {
      quoted.append(Hex(codePoint, 4, "\\u"));
    } else {
      quoted.append(sequence);
    }
    i += length;
    ++shown;
  }
  return quoted;
}

std::string FaultMessage(Fault fault) {
  return EnglishText(MessageOf(fault));
}
