#include "logic/GasNames.h"

#include "core/NumberText.h"

namespace {

// The gas row counted by LoopI; LoopI only takes the values 0 to 9 here.
std::size_t RowOf(float loop) {
  return static_cast<std::size_t>(RoundToInt32(loop).value());
}

// The next code point of UTF-8 text from `i` on, lower-cased where it is a capital of the Latin
// alphabets (ASCII, Latin-1, Latin Extended-A), which is all that gas names are written in. A
// byte that starts no sequence stands for itself.
char32_t NextLower(std::string_view text, std::size_t& i) {
  const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  char32_t c = byte(i++);
  if (c >= 0xC0 && c < 0xE0 && i < text.size() && (byte(i) & 0xC0) == 0x80) {
    c = ((c & 0x1F) << 6) | (byte(i++) & 0x3F);
  }
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  const bool evenCapitals =
      (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenCapitals && c % 2 == 0) || (oddCapitals && c % 2 == 1)) return c + 1;
  if (c == 0x178) return 0xFF;  // Ÿ
  return c;
}

bool SameLetters(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (NextLower(a, i) != NextLower(b, j)) return false;
  }
  return i == a.size() && j == b.size();
}

// shown holds one name per row, then possibly further names, one per row again.
bool NamesRow(std::string_view text, const GasTable& t, ShownGasNames shown, std::size_t row) {
  if (SameLetters(text, t.name[row])) return true;
  for (std::size_t k = row; k < shown.size(); k += GasCount) {
    if (SameLetters(text, shown[k])) return true;
  }
  return false;
}

// The last table row, as the loops over the rows count it.
constexpr float LastRow = GasCount - 1;

}  // namespace

std::vector<std::string> GasListEntries(LoopCounter& loop, const GasTable& t) {
  std::vector<std::string> names;
  for (loop.LoopI = 0; loop.LoopI <= LastRow; loop.LoopI += 1) {
    names.emplace_back(t.name[RowOf(loop.LoopI)]);
  }
  return names;
}

std::optional<std::size_t> GasNamed(const GasTable& t, std::string_view gasText,
                                    ShownGasNames shown) {
  for (std::size_t row = 0; row < GasCount; ++row) {
    if (NamesRow(gasText, t, shown, row)) return row;
  }
  return std::nullopt;
}

void SelectGas(GasState& s, LoopCounter& loop, const GasTable& t, std::string_view gasText,
               ShownGasNames shown) {
  for (loop.LoopI = 0; loop.LoopI <= LastRow; loop.LoopI += 1) {
    if (NamesRow(gasText, t, shown, RowOf(loop.LoopI))) s.GasIndex = loop.LoopI;
  }
}
