#include "logic/CalculationFlow.h"

#include <algorithm>

#include "core/NumberText.h"
#include "model/Solvers.h"

namespace {

std::vector<Field> RowOf(Unknown unknown) {
  const auto [first, twin] = ResultFields(unknown);
  return {first, twin};
}

// The fields a failed calculation points at: the input it cannot take, or where its result
// would have stood.
std::vector<Field> FaultFields(Fault fault, Unknown unknown) {
  switch (fault) {
    case Fault::ZeroMass:
      return {Field::Grams};
    case Fault::ZeroVolume:
      return {Field::Litres};
    case Fault::AbsoluteZero:
    case Fault::BelowAbsoluteZero:
      return {Field::Fahrenheit};
    case Fault::ZeroPressure:
    case Fault::BelowVacuum:
    case Fault::NoVolume:
    case Fault::NoRoot:
    case Fault::FlatDerivative:
    case Fault::SpuriousRoot:
      return {Field::Psi};
    default:
      return RowOf(unknown);
  }
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n\v\f");
  return std::string(text.substr(first, last - first + 1));
}

bool Contains(const std::vector<Field>& fields, Field f) {
  return std::find(fields.begin(), fields.end(), f) != fields.end();
}

}  // namespace

// ---------------------------------------------------------------------------------- readiness

std::optional<Unknown> CalculationFlow::Ready(const PerField<std::string>& texts, const GasTable& t,
                                              ShownGasNames gasNames) {
  const auto reread = [this, &texts](Field f, double& value) {
    if (readTexts_[f] == texts[f]) return;
    readTexts_[f] = texts[f];
    value = ReadinessValue(texts[f]);
  };
  const auto rereadPair = [this, &texts](Field metric, double& value) {
    const Field twin = TwinOf(metric);
    if (readTexts_[metric] == texts[metric] && readTexts_[twin] == texts[twin]) return;
    readTexts_[metric] = texts[metric];
    readTexts_[twin] = texts[twin];
    value = PairReadinessValue(texts[metric], texts[twin]);
  };
  reread(Field::Celsius, readValues_.celsius);
  reread(Field::Fahrenheit, readValues_.fahrenheit);
  rereadPair(Field::Pascals, readValues_.pascals);
  rereadPair(Field::Litres, readValues_.litres);
  rereadPair(Field::Grams, readValues_.grams);
  if (readTexts_[Field::Gas] != texts[Field::Gas]) {
    readTexts_[Field::Gas] = texts[Field::Gas];
    readValues_.gasNamed = GasNamed(t, texts[Field::Gas], gasNames).has_value();
  }
  missing_ = MissingQuantity(readValues_);
  return missing_;
}

// -------------------------------------------------------------------------------------- solve

std::vector<Field> CalculationFlow::ReadBy(Unknown unknown) {
  switch (unknown) {
    case Unknown::Pressure:
      return {Field::Fahrenheit, Field::Litres, Field::Grams};
    case Unknown::Volume:
      return {Field::Fahrenheit, Field::Psi, Field::Grams};
    case Unknown::Mass:
      break;
  }
  return {Field::Fahrenheit, Field::Litres, Field::Psi};
}

CalculationAttempt CalculationFlow::Solve(const FormVariables& form, const GasTable& t,
                                          Unknown unknown, const PerField<std::string>& texts) {
  CalculationAttempt attempt;
  const CalcValues values{ValueOf(texts[Field::Fahrenheit]), ValueOf(texts[Field::Psi]),
                          ValueOf(texts[Field::Litres]), ValueOf(texts[Field::Grams])};
  const StepReport steps = [&attempt](double step) {
    if (std::optional<std::string> text = NewtonText(step)) attempt.newtonStep = std::move(text);
  };
  Outcome<CalculationRecord> record = Compute(form.state, t, form.GasRow(), unknown, values, steps);
  if (!record) {
    attempt.fault = record.fault();
    attempt.faultFields = FaultFields(record.fault(), unknown);
    attempt.failureNotes = FailureNotes(form.state, t, form.GasRow(), unknown, values);
    return attempt;
  }
  CalculationRecord solved = std::move(record).value();
  Outcome<std::vector<FieldText>> writes = ShowResults(
      solved.state, unknown, {texts[Field::Psi], texts[Field::Litres], texts[Field::Grams]});
  if (!writes) {
    attempt.faultFields = RowOf(unknown);
    return attempt;
  }
  attempt.writes = std::move(writes).value();
  attempt.record = std::move(solved);
  return attempt;
}

void CalculationFlow::Record(CalculationRecord record, const PerField<std::string>& inputs,
                             std::vector<Field> results,
                             const PerField<std::optional<Message>>& inputNotes) {
  record.notes.clear();
  for (Field f : AllFields()) {
    if (inputNotes[f]) record.notes.push_back(*inputNotes[f]);
  }
  record.notes.insert(record.notes.end(), record.resultNotes.begin(), record.resultNotes.end());
  last_ = std::move(record);
  inputs_ = inputs;
  results_ = std::move(results);
  resultsStale_ = false;
}

// ------------------------------------------------------------------------------------ results

// A result rewritten, by the user or by its twin, is no result of that calculation any more;
// any other change of what a calculation reads puts its results out of date.
bool CalculationFlow::TextChanged(Field f) {
  if (f == Field::Start || f == Field::Stop) return false;
  const auto result = std::find(results_.begin(), results_.end(), f);
  if (result != results_.end()) {
    results_.erase(result);
    return true;
  }
  if (f == Field::Newton || results_.empty() || resultsStale_) return false;
  resultsStale_ = true;
  return true;
}

const std::vector<Message>& CalculationFlow::ResultNotes() const {
  static const std::vector<Message> none;
  return last_ ? last_->resultNotes : none;
}

void CalculationFlow::MarkResult(Field f, std::vector<Message>& messages) const {
  if (!last_ || f == Field::Newton || !Contains(results_, f)) return;
  messages.insert(messages.end(), last_->resultNotes.begin(), last_->resultNotes.end());
}

std::vector<StaleField> CalculationFlow::StaleResults() const {
  std::vector<StaleField> stale;
  if (!resultsStale_) return stale;
  if (const std::optional<Message> why = ComputedFor()) {
    for (Field f : results_) stale.push_back({f, *why});
  }
  return stale;
}

std::optional<Message> CalculationFlow::ComputedFor() const {
  if (!last_) return std::nullopt;
  const GasArg gas{last_->GasRow(), false};
  const auto shown = [this](Field f) { return Shown(Trimmed(inputs_[f])); };
  const std::string tempF = shown(Field::Fahrenheit);
  switch (last_->solved) {
    case Unknown::Pressure:
      return Message{MessageId::ComputedForPressure,
                     {gas, tempF, shown(Field::Litres), shown(Field::Grams)}};
    case Unknown::Volume:
      return Message{MessageId::ComputedForVolume,
                     {gas, tempF, shown(Field::Psi), shown(Field::Grams)}};
    case Unknown::Mass:
      break;
  }
  return Message{MessageId::ComputedForMass, {gas, tempF, shown(Field::Psi), shown(Field::Litres)}};
}
