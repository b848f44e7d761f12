#pragma once
// Doubts about what the window shows, none of which stops anything: an input that was read only
// in part, a gas text that names no gas, and a result where the equation is out of its depth or
// the substance would not be all gas.

#include <optional>
#include <string_view>
#include <vector>

#include "logic/Fields.h"
#include "logic/Message.h"
#include "logic/MessageWriter.h"
#include "logic/Panel.h"
#include "model/GasState.h"
#include "model/GasTable.h"

// "grams: '100 g' is read as 100" when the text is not exactly one number yet is read as one;
// nothing for a number, for a blank field, or for a decimal comma or a number too small to
// hold, which are refused instead.
std::optional<Message> ReadingNote(Field field, std::string_view text);

// "'Xenon' is not one of the ten gases"; nothing for a gas name or an empty box.
std::optional<Message> GasNote(const GasTable& t, std::string_view gasText,
                               ShownGasNames shown = {});

// The notes on the state a calculation or a readout left. volumeSolved: the molar volume came
// from the solver at a given pressure (a volume or a mass calculation), not from the fields.
std::vector<Message> ResultNotes(const GasState& s, const GasTable& t, bool volumeSolved);
// The same notes written by `w`.
void ResultNotes(MessageWriter& w, const GasState& s, const GasTable& t, bool volumeSolved);

// The liquid note of a volume or a mass solve from its given pressure and temperature alone
// (PressAtm, PsiGauge, TempF and GasIndex of s), with or without a solved state.
std::optional<Message> LiquidAtGivenPressure(const GasState& s, const GasTable& t);
// The liquid note of a pressure solve from its molar volume (MolarVol, MassG, VolumeL, TempF and
// GasIndex of s), which a pressure the equation gives as none still has.
std::optional<Message> LiquidAtGivenDensity(const GasState& s, const GasTable& t);
