#include "logic/Session.h"

#include <algorithm>

#include "core/NumberText.h"
#include "logic/Notes.h"
#include "model/Solvers.h"

namespace {

// The fields the solver of each unknown reads.
std::vector<Field> ReadBy(Unknown unknown) {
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

std::vector<Field> RowOf(Unknown unknown) {
  const auto [first, twin] = ResultFields(unknown);
  return {first, twin};
}

// The fields a failed calculation points at: the input it cannot take, or where its result
// would have stood.
std::vector<Field> CalculationFaultFields(Fault fault, Unknown unknown) {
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

}  // namespace

Session::Session() {
  FillGasModel(table_, state_);
  gasEntries_ = GasListEntries(loops_, table_);
  gasNames_ = gasEntries_;
  for (Field f : {Field::Pascals, Field::Psi, Field::Litres, Field::CubicInches, Field::Grams,
                  Field::Pounds}) {
    texts_[f] = std::string(1, '0');  // GCC 12 misreads assigning the literal (-Wrestrict)
  }
  starting_ = texts_;
}

void Session::SetGasNames(std::vector<std::string> names, std::vector<std::string> otherNames) {
  if (names.size() != GasCount || (!otherNames.empty() && otherNames.size() != GasCount)) return;
  gasNames_ = names;
  gasNames_.insert(gasNames_.end(), otherNames.begin(), otherNames.end());
  gasEntries_ = std::move(names);
  readValues_.gasNamed = GasNamed(table_, texts_[Field::Gas], gasNames_).has_value();
}

// ------------------------------------------------------------------------------------ events

// A keystroke, the commonest event: the notes, the marks and what is out of date are worked
// out again only when it can change them.
Answer Session::Edited(Field f, std::string_view text) {
  Begin();
  viewsChanged_ = false;
  const bool changed = texts_[f] != text;
  texts_[f] = std::string(text);
  if (changed) {
    const bool readoutRead = f == Field::Gas || f == Field::Grams || f == Field::Litres;
    viewsChanged_ = TextChanged(f) || (readoutRead && resultSource_ == ResultSource::Readout);
  }
  if (f == Field::Gas) GasTyped();
  return Finish();
}

Answer Session::Entered(Field f) {
  Begin();
  starting_[f] = texts_[f];
  return Finish();
}

Answer Session::Left(Field f) {
  Begin();
  if (f == Field::Gas) {
    GasLeft();
  } else {
    LeaveIfChanged(f);
  }
  return Finish();
}

// Return is leaving the field and clicking Calculate, while Calculate is shown.
Answer Session::ReturnPressed(Field f) {
  Begin();
  if (!missing_) return Finish();
  if (f == Field::Gas) {
    GasLeft();
  } else {
    LeaveIfChanged(f);
    starting_[f] = texts_[f];
  }
  Calculate();
  return Finish();
}

// A screen reader sets a text without moving the focus: it counts as typing it and leaving.
Answer Session::EditedFromOutside(Field f, std::string_view text) {
  Begin();
  starting_[f] = texts_[f];
  answer_.writes.push_back({f, std::string(text)});
  const bool changed = texts_[f] != text;
  texts_[f] = std::string(text);
  if (changed) TextChanged(f);
  if (f == Field::Gas) {
    GasTyped();
    GasLeft();
  } else {
    LeaveIfChanged(f);
  }
  return Finish();
}

Answer Session::GasChosen(std::size_t row) {
  Begin();
  if (row < gasEntries_.size() && texts_[Field::Gas] != gasEntries_[row]) {
    texts_[Field::Gas] = gasEntries_[row];
    TextChanged(Field::Gas);
  }
  GasTyped();
  return Finish();
}

Answer Session::StopChosen(std::string_view entry) {
  Begin();
  texts_[Field::Stop] = std::string(entry);
  // The failure asked for a stop, and there is one now.
  if (failure_ && failure_->id == MessageId::NoStopChosen && !entry.empty()) Succeed();
  return Finish();
}

Answer Session::CalculateClicked() {
  Begin();
  Calculate();
  return Finish();
}

Answer Session::Exit() {
  Begin();
  answer_.quit = true;
  return Finish();
}

// ---------------------------------------------------------------------------------- internals

void Session::Begin() {
  answer_ = Answer{};
  viewsChanged_ = true;
}

Answer Session::Finish() {
  Answer a = std::move(answer_);
  missing_ = Readiness();
  if (missing_ != shownMissing_) {
    a.calculate = CalculatePlace{missing_};
    shownMissing_ = missing_;
  }
  const bool chartStale = chart_ && ChartInputsNow() != chartInputs_;
  if (chartStale != chartStale_) a.chartStale = chartStale;
  chartStale_ = chartStale;
  if (viewsChanged_) ShowViews(a);
  return a;
}

std::optional<Unknown> Session::Readiness() {
  const auto reread = [this](Field f, double& value) {
    if (readTexts_[f] == texts_[f]) return;
    readTexts_[f] = texts_[f];
    value = ReadinessValue(texts_[f]);
  };
  const auto rereadPair = [this](Field metric, double& value) {
    const Field twin = TwinOf(metric);
    if (readTexts_[metric] == texts_[metric] && readTexts_[twin] == texts_[twin]) return;
    readTexts_[metric] = texts_[metric];
    readTexts_[twin] = texts_[twin];
    value = PairReadinessValue(texts_[metric], texts_[twin]);
  };
  reread(Field::Celsius, readValues_.celsius);
  reread(Field::Fahrenheit, readValues_.fahrenheit);
  rereadPair(Field::Pascals, readValues_.pascals);
  rereadPair(Field::Litres, readValues_.litres);
  rereadPair(Field::Grams, readValues_.grams);
  if (readTexts_[Field::Gas] != texts_[Field::Gas]) {
    readTexts_[Field::Gas] = texts_[Field::Gas];
    readValues_.gasNamed = GasNamed(table_, texts_[Field::Gas], gasNames_).has_value();
  }
  return MissingQuantity(readValues_);
}

// A text the program writes counts as the field's starting text, and an input note on the
// field no longer stands.
void Session::Write(Field f, std::string text) {
  const bool changed = texts_[f] != text;
  texts_[f] = text;
  starting_[f] = text;
  inputNotes_[f].reset();
  answer_.writes.push_back({f, std::move(text)});
  if (changed) TextChanged(f);
}

// A result rewritten, by the user or by its twin, is no result of that calculation any more;
// any other change of what a calculation reads puts its results out of date.
bool Session::TextChanged(Field f) {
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

void Session::Fail(Message failure, std::vector<Field> concerned) {
  failure_ = failure;
  failureNotes_.clear();
  failureFields_ = std::move(concerned);
  answer_.status = StatusLine{std::move(failure)};
}

void Session::Fail(Fault fault, std::vector<Field> concerned) {
  Fail(MessageOf(fault), std::move(concerned));
}

void Session::Succeed() {
  failure_.reset();
  failureFields_.clear();
  failureNotes_.clear();
  answer_.status = StatusLine{};
}

void Session::SetInputNote(Field f, std::optional<Message> note) {
  inputNotes_[f] = std::move(note);
}

void Session::GasTyped() {
  SelectGas(state_, loops_, table_, texts_[Field::Gas], gasNames_);
  answer_.gasEntry = GasEntry{GasNamed(table_, texts_[Field::Gas], gasNames_)};
}

// Leaving the box writes a gas name in the list's spelling; any other text is noted.
void Session::GasLeft() {
  const std::string text = texts_[Field::Gas];
  if (const std::optional<std::size_t> row = GasNamed(table_, text, gasNames_)) {
    const std::string spelled = gasEntries_[*row];
    if (spelled != text) {
      texts_[Field::Gas] = spelled;
      answer_.writes.push_back({Field::Gas, spelled});
    }
  }
  SetInputNote(Field::Gas, GasNote(table_, text, gasNames_));
}

// Leaving acts only when the user changed the field since the focus arrived or the program
// last wrote it: passing through a field never changes data.
void Session::LeaveIfChanged(Field f) {
  if (texts_[f] == starting_[f]) return;
  if (f == Field::Start) return LeaveStart();
  if (IsUnitField(f)) LeaveUnitField(f);
}

// The twin follows the field left. A text that cannot be converted writes nothing: the pair
// stays broken, its twin out of date, until one of its fields converts again.
void Session::LeaveUnitField(Field f) {
  const std::string text = texts_[f];
  SetInputNote(f, ReadingNote(f, text));
  std::optional<BrokenPair>& pair = brokenPairs_[PairIndexOf(f)];
  const LeadingNumber read = ReadLeadingNumber(text);
  if (read.decimalComma) {
    pair = BrokenPair{f, {MessageId::DecimalComma, {f, Quoted(text)}}};
    return Fail(pair->failure, {f});
  }
  // A number too small to hold would convert to a twin of 0, which it is not.
  const Outcome<std::string> twin =
      read.underflow ? Outcome<std::string>(Fault::OutOfRange) : TwinText(f, text);
  if (!twin) {
    pair = BrokenPair{f, {MessageId::ConversionOutOfRange, {f, Quoted(text)}}};
    return Fail(pair->failure, {f});
  }
  pair.reset();
  Write(TwinOf(f), *twin);
  Succeed();
}

void Session::LeaveStart() {
  const std::string text = texts_[Field::Start];
  if (BlankText(text)) return;  // a blank start is no start
  if (HasDecimalComma(text)) {
    return Fail({MessageId::DecimalComma, {Field::Start, Quoted(text)}}, {Field::Start});
  }
  const Outcome<StopList> list = FillStopList(loops_, text);
  if (!list) return Fail(list.fault(), {Field::Start});
  if (list->startText) Write(Field::Start, *list->startText);
  texts_[Field::Stop].clear();
  answer_.stopEntries = list->entries;
  if (list->entries.empty()) return Fail(Fault::NoStopPossible, {Field::Start});
  Succeed();
}

// A field that could not be read as the user meant stops the action that reads it.
bool Session::Refuses(const std::vector<Field>& read) {
  for (Field f : read) {
    if (const std::optional<BrokenPair>& broken = brokenPairs_[PairIndexOf(f)]) {
      Fail(broken->failure, {broken->field});
      return true;
    }
    const LeadingNumber number = ReadLeadingNumber(texts_[f]);
    if (number.decimalComma) {
      Fail({MessageId::DecimalComma, {f, Quoted(texts_[f])}}, {f});
      return true;
    }
    if (number.underflow) {
      Fail({MessageId::ConversionOutOfRange, {f, Quoted(texts_[f])}}, {f});
      return true;
    }
  }
  return false;
}

void Session::Calculate() {
  const PerField<std::string>& t = texts_;
  missing_ = Readiness();
  if (!missing_) return;
  const Unknown unknown = *missing_;
  if (Refuses(ReadBy(unknown))) return;
  const CalcValues values{ValueOf(t[Field::Fahrenheit]), ValueOf(t[Field::Psi]),
                          ValueOf(t[Field::Litres]), ValueOf(t[Field::Grams])};
  std::optional<std::string> lastStep;
  const StepReport steps = [&lastStep](double step) {
    if (std::optional<std::string> text = NewtonText(step)) lastStep = std::move(text);
  };
  const auto row = static_cast<std::size_t>(state_.GasIndex);
  Outcome<CalculationRecord> record = Compute(state_, table_, row, unknown, values, steps);
  // The box shows each step as it is taken, those of a solve that then fails too.
  if (lastStep) Write(Field::Newton, *lastStep);
  if (!record) {
    Fail(record.fault(), CalculationFaultFields(record.fault(), unknown));
    failureNotes_ = FailureNotes(state_, table_, row, unknown, values);
    return;
  }
  CalculationRecord solved = std::move(record).value();
  const Outcome<std::vector<FieldText>> writes =
      ShowResults(solved.state, unknown, {t[Field::Psi], t[Field::Litres], t[Field::Grams]});
  if (!writes) return Fail(Fault::OutOfRange, RowOf(unknown));
  Succeed();
  calculationInputs_ = texts_;
  std::vector<Field> written;
  for (const FieldText& w : *writes) {
    Write(w.field, w.text);
    brokenPairs_[PairIndexOf(w.field)].reset();
    written.push_back(w.field);
  }
  if (lastStep) written.push_back(Field::Newton);
  results_ = std::move(written);
  resultsStale_ = false;
  solved.notes.clear();
  for (Field f : AllFields()) {
    if (inputNotes_[f]) solved.notes.push_back(*inputNotes_[f]);
  }
  solved.notes.insert(solved.notes.end(), solved.resultNotes.begin(), solved.resultNotes.end());
  resultNotes_ = solved.resultNotes;
  resultSource_ = ResultSource::Calculation;
  lastCalculation_ = std::move(solved);
  answer_.calculated = true;
}
