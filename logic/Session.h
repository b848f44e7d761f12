#pragma once
// The session of the calculator panel and the chart, without widgets. It keeps what the two
// flows share (every field's text and its starting text, the input notes, the pairs whose
// conversion failed, the status) and routes each event to the calculation's flow or the
// chart's; ShownViews then turns the views into the parts of the Answer that changed. The
// window forwards each user event as one call and shows the Answer; it reads nothing back from
// a widget that the session knows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/Answer.h"
#include "logic/CalculationFlow.h"
#include "logic/ChartFlow.h"
#include "logic/Fields.h"
#include "logic/FormVariables.h"
#include "logic/LinkedFields.h"
#include "logic/Message.h"
#include "logic/ShownViews.h"
#include "model/GasState.h"
#include "model/GasTable.h"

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
  std::optional<Unknown> CalculateAt() const { return calculation_.CalculateAt(); }
  const std::optional<CalculationRecord>& LastCalculation() const { return calculation_.Last(); }
  const std::optional<ChartPlan>& Chart() const { return chart_.Chart(); }
  bool ChartStale() const { return chart_.Stale(); }
  const std::optional<Message>& Failure() const { return failure_; }
  std::vector<NoteLine> Notes() const;
  std::vector<Mark> Marks() const;
  std::vector<StaleField> Stale() const;
  const GasState& State() const { return form_.state; }  // the constants and the gas selection
  const LoopCounter& Loops() const { return form_.loops; }
  const GasTable& Table() const { return table_; }

 private:
  struct BrokenPair {
    Field field;  // the field whose text could not be converted
    Message failure;
  };
  // Which flow's result notes the notes line shows: the one that last gave a result.
  enum class NotesFrom : std::uint8_t { None, Calculation, Readout };

  void Begin();
  Answer Finish();
  std::optional<Unknown> Ready();
  ChartTexts ChartReads() const { return {texts_, table_, gasNames_}; }

  void Write(Field f, std::string text);
  void Fail(Message failure, std::vector<Field> concerned = {});
  void Fail(Fault fault, std::vector<Field> concerned = {});
  void Succeed();

  void GasTyped();
  void GasLeft();
  void LeaveIfChanged(Field f);
  void LeaveUnitField(Field f);
  void LeaveStart();
  bool Refuses(const std::vector<Field>& read);
  void Calculate();
  void Readout(int value, bool withChart = false);

  GasTable table_;
  FormVariables form_;
  std::vector<std::string> gasEntries_;
  std::vector<std::string> gasNames_;  // the entries, then the other names, each one per row

  PerField<std::string> texts_;
  PerField<std::string> starting_;  // at the focus's arrival or the program's last write
  PerField<std::optional<Message>> inputNotes_;
  std::array<std::optional<BrokenPair>, LinkedFields.size()> brokenPairs_{};
  std::optional<Message> failure_;
  std::vector<Field> failureFields_;
  std::vector<Message> failureNotes_;  // what the inputs of a failed calculation say

  CalculationFlow calculation_;
  ChartFlow chart_;
  NotesFrom notesFrom_ = NotesFrom::None;

  bool viewsChanged_ = true;  // whether this event may have changed the notes, marks or stale
  ShownViews shown_;
  Answer answer_;
};
