#include "logic/Session.h"

#include "core/NumberText.h"
#include "logic/Notes.h"
#include "model/Solvers.h"

Session::Session() {
  FillGasModel(table_, form_.state);
  gasEntries_ = GasListEntries(form_.loops, table_);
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
  calculation_.GasNamesChanged(GasNamed(table_, texts_[Field::Gas], gasNames_).has_value());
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
    viewsChanged_ =
        calculation_.TextChanged(f) || (readoutRead && notesFrom_ == NotesFrom::Readout);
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
  if (!calculation_.CalculateAt()) return Finish();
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
  if (changed) calculation_.TextChanged(f);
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
    calculation_.TextChanged(Field::Gas);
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
  chart_.Refresh(ChartReads());
  Views now{Ready(), chart_.Stale(), {}, {}, {}};
  if (viewsChanged_) {
    now.notes = Notes();
    now.marks = Marks();
    now.stale = Stale();
  }
  shown_.Report(std::move(now), a);
  return a;
}

std::optional<Unknown> Session::Ready() {
  return calculation_.Ready(texts_, table_, gasNames_);
}

// A text the program writes counts as the field's starting text, and an input note on the
// field no longer stands.
void Session::Write(Field f, std::string text) {
  const bool changed = texts_[f] != text;
  texts_[f] = text;
  starting_[f] = text;
  inputNotes_[f].reset();
  answer_.writes.push_back({f, std::move(text)});
  if (changed) calculation_.TextChanged(f);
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

void Session::GasTyped() {
  SelectGas(form_.state, form_.loops, table_, texts_[Field::Gas], gasNames_);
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
  inputNotes_[Field::Gas] = GasNote(table_, text, gasNames_);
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
  inputNotes_[f] = ReadingNote(f, text);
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
  const Outcome<StopList> list = FillStopList(form_.loops, text);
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
  const std::optional<Unknown> unknown = Ready();
  if (!unknown || Refuses(CalculationFlow::ReadBy(*unknown))) return;
  CalculationAttempt attempt = CalculationFlow::Solve(form_, table_, *unknown, texts_);
  // The box shows each step as it is taken, those of a solve that then fails too.
  if (attempt.newtonStep) Write(Field::Newton, *attempt.newtonStep);
  if (!attempt.record) {
    Fail(attempt.fault, std::move(attempt.faultFields));
    failureNotes_ = std::move(attempt.failureNotes);
    return;
  }
  Succeed();
  const PerField<std::string> inputs = texts_;
  std::vector<Field> written;
  for (FieldText& w : attempt.writes) {
    written.push_back(w.field);
    brokenPairs_[PairIndexOf(w.field)].reset();
    Write(w.field, std::move(w.text));
  }
  if (attempt.newtonStep) written.push_back(Field::Newton);
  calculation_.Record(std::move(*attempt.record), inputs, std::move(written), inputNotes_);
  notesFrom_ = NotesFrom::Calculation;
  answer_.calculated = true;
}
