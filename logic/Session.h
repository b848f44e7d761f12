#pragma once
// The session of the calculator panel and the chart: what every field holds, where Calculate
// stands, the last calculation and the last chart, the status message, the notes, the warning
// marks and what is out of date, all decided and remembered here, without widgets. The window
// forwards each user event as one call and shows the Answer; it reads nothing back from a
// widget that the session knows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/Calculation.h"
#include "logic/ChartPlan.h"
#include "logic/Fields.h"
#include "logic/LoopCounter.h"
#include "logic/Message.h"
#include "logic/Panel.h"
#include "model/GasState.h"
#include "model/GasTable.h"

// A warning mark on a field: the notes and the failure that concern it.
struct Mark {
  Field field;
  std::vector<Message> messages;
  bool operator==(const Mark&) const = default;
};

// A field that shows a value no longer true for the other fields, and why.
struct StaleField {
  Field field;
  Message why;
  bool operator==(const StaleField&) const = default;
};

// One note of the notes line; a stale one belongs to results that are out of date.
struct NoteLine {
  Message note;
  bool stale = false;
  bool operator==(const NoteLine&) const = default;
};

// The readout as its labels show it: the pressure is empty when it could not be computed.
struct ReadoutView {
  std::string temperature;
  std::string pressure;
  bool differsFromChart = false;  // the gas, mass or volume are not the chart's
  // The reference equation's pressure of the same tank there, as the pressure is shown; empty
  // where it gives none.
  std::string referencePressure;
};

struct CalculatePlace {
  std::optional<Unknown> unknown;  // none: Calculate is hidden
};

struct StatusLine {
  std::optional<Message> failure;  // none: the line is cleared
};

struct GasEntry {
  std::optional<std::size_t> row;  // the list entry the gas text names, if any
};

// What an event changed. A part that is absent did not change.
struct Answer {
  std::vector<FieldText> writes;                        // texts the program writes, in order
  std::optional<std::vector<std::string>> stopEntries;  // the stop list, refilled, none chosen
  std::optional<GasEntry> gasEntry;                     // the gas text was typed or chosen
  std::optional<CalculatePlace> calculate;
  std::optional<StatusLine> status;  // set by every action that succeeded or failed
  std::optional<std::vector<NoteLine>> notes;
  std::optional<std::vector<Mark>> marks;
  std::optional<std::vector<StaleField>> stale;
  bool calculated = false;  // a calculation succeeded: LastCalculation() is new
  bool chartDrawn = false;  // Chart() is new; the slider takes its range and value from it
  std::optional<bool> chartStale;
  std::optional<ReadoutView> readout;
  bool quit = false;
};

class Session {
 public:
  Session();

  // The gas names the window's list shows, one per table row in table order (the names in the
  // user's language): the list's entries from then on, accepted as typed besides the table's own
  // names and written back when the gas box is left. otherNames, also one per row, are further
  // names the user may type, such as a language's everyday name of a gas. A list of another
  // length changes nothing.
  void SetGasNames(std::vector<std::string> names, std::vector<std::string> otherNames = {});

  // The user's events.
  Answer Edited(Field f, std::string_view text);  // typed, pasted or undone: the text now
  Answer Entered(Field f);                        // the focus arrived
  Answer Left(Field f);                           // the focus left
  Answer ReturnPressed(Field f);
  Answer EditedFromOutside(Field f, std::string_view text);  // a screen reader's edit
  Answer GasChosen(std::size_t row);
  Answer StopChosen(std::string_view entry);
  Answer CalculateClicked();
  Answer RangeClicked();
  Answer SliderMoved(int value);
  Answer Exit();

  // What the session holds.
  const std::vector<std::string>& GasEntries() const { return gasEntries_; }
  const std::string& Text(Field f) const { return texts_[f]; }
  std::optional<Unknown> CalculateAt() const { return missing_; }
  const std::optional<CalculationRecord>& LastCalculation() const { return lastCalculation_; }
  const std::optional<ChartPlan>& Chart() const { return chart_; }
  bool ChartStale() const { return chartStale_; }
  const std::optional<Message>& Failure() const { return failure_; }
  std::vector<NoteLine> Notes() const;
  std::vector<Mark> Marks() const;
  std::vector<StaleField> Stale() const;
  const GasState& State() const { return state_; }  // the constants and the gas selection
  const LoopCounter& Loops() const { return loops_; }
  const GasTable& Table() const { return table_; }

 private:
  struct BrokenPair {
    Field field;  // the field whose text could not be converted
    Message failure;
  };
  // What a chart or a readout was computed from.
  struct ChartInputsSeen {
    std::optional<std::size_t> gasRow;
    std::string grams, litres, start, stop;
    bool operator==(const ChartInputsSeen&) const = default;
  };
  enum class ResultSource : std::uint8_t { None, Calculation, Readout };

  void Begin();
  Answer Finish();
  std::optional<Unknown> Readiness();

  void ShowViews(Answer& a);
  void Write(Field f, std::string text);
  // Whether the change put results out of date or took a field out of them.
  bool TextChanged(Field f);
  void Fail(Message failure, std::vector<Field> concerned = {});
  void Fail(Fault fault, std::vector<Field> concerned = {});
  void Succeed();
  void SetInputNote(Field f, std::optional<Message> note);

  void GasTyped();
  void GasLeft();
  void LeaveIfChanged(Field f);
  void LeaveUnitField(Field f);
  void LeaveStart();
  void Calculate();
  void Readout(int value, bool withChart = false);
  bool Refuses(const std::vector<Field>& read);

  ChartInputsSeen ChartInputsNow() const;
  ChartInputsSeen ReadoutInputs() const;
  bool ReadoutStale() const;
  std::optional<Message> ComputedFor() const;

  GasTable table_;
  GasState state_;
  LoopCounter loops_;
  std::vector<std::string> gasEntries_;
  std::vector<std::string> gasNames_;  // the entries, then the other names, each one per row

  PerField<std::string> texts_;
  PerField<std::string> starting_;  // at the focus's arrival or the program's last write
  PerField<std::optional<Message>> inputNotes_;
  std::optional<Unknown> missing_;
  // The texts readiness last read and what it read in them: a keystroke changes one field.
  PerField<std::string> readTexts_;
  ReadyValues readValues_;
  std::optional<Message> failure_;
  std::vector<Field> failureFields_;
  std::vector<Message> failureNotes_;  // what the inputs of a failed calculation say
  std::array<std::optional<BrokenPair>, 4> brokenPairs_{};

  std::optional<CalculationRecord> lastCalculation_;
  std::vector<Field> results_;  // fields holding its results, untouched since
  bool resultsStale_ = false;
  PerField<std::string> calculationInputs_;  // the texts it read

  std::optional<ChartPlan> chart_;
  ChartInputsSeen chartInputs_;
  bool chartStale_ = false;
  ChartInputsSeen readoutInputs_;

  std::vector<Message> resultNotes_;
  ResultSource resultSource_ = ResultSource::None;

  bool viewsChanged_ = true;  // whether this event may have changed the views below
  // The views last reported, to answer only what changed.
  std::vector<NoteLine> shownNotes_;
  std::vector<Mark> shownMarks_;
  std::vector<StaleField> shownStale_;
  std::optional<Unknown> shownMissing_;
  Answer answer_;
};
