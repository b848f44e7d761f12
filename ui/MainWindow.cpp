#include "ui/MainWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>

#include "ui/Accessibility.h"
#include "ui/AccessibleBoxes.h"
#include "ui/ChartBox.h"
#include "ui/FeedbackLine.h"
#include "ui/FieldStates.h"
#include "ui/FieldWatch.h"
#include "ui/FormLayout.h"
#include "ui/GasBox.h"
#include "ui/MessageText.h"
#include "ui/ResultMenus.h"
#include "ui/ScrollingForm.h"
#include "ui/Twips.h"

namespace {

// Text reaches the session as UTF-8, so a character such as ° takes two bytes there.
std::string Std(const QString& text) {
  return text.toStdString();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  Q_INIT_RESOURCE(resources);
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(form::WindowTitle));
  setWindowIcon(QIcon(QStringLiteral(":/icons/gaseos.png")));
  setFont(SansFont(8.25, false));

  QWidget* area = ScrollingFormArea(this);
  form_ = BuildForm(area);
  ExposeToAssistiveTechnology(area);
  statusLine_ = new FeedbackLine(statusBar(), QStringLiteral("Status"), FeedbackLine::Tone::Error);
  notesLine_ = new FeedbackLine(statusBar(), QStringLiteral("Notes"), FeedbackLine::Tone::Warning);
  states_ = new FieldStates(form_);
  menus_ = new ResultMenus(*this, *form_.chartBox, *statusLine_, session_);
  NameStatusIcons(statusBar());

  resize(Px(form::RestoredSize.width), Px(form::RestoredSize.height));
  form_.calculateButton->hide();
  session_.SetGasNames(GasListNames(), GasOtherNames());
  ReplaceEntries(*form_.gasBox, session_.GasEntries());
  Connect();
  TakeScreenReaderEdits();
  form_.gasBox->setFocus();
}

MainWindow::~MainWindow() {
  // Deleting a focused control sends it a focus-out, after which a combo box may raise
  // activated: nothing may reach the session while the window dies.
  for (QObject* child : findChildren<QObject*>())
    QObject::disconnect(child, nullptr, this, nullptr);
  // Deleted here, while the widgets it was given still exist; the base class destroys them only
  // after this body ends.
  delete states_;
}

int MainWindow::CalculateButtonTop() const {
  return form_.calculateButton->y() * TwipsPerPixel;
}

void MainWindow::Connect() {
  for (Field f : AllFields()) {
    if (form_.fields[f] != nullptr) ConnectField(f);
  }
  // Fires when the user picks an entry, even the current one, but not when the program changes the
  // index.
  connect(form_.gasBox, &QComboBox::activated, this,
          [this](int row) { Show(session_.GasChosen(static_cast<std::size_t>(row))); });
  // Unlike activated, this also fires when the program changes the index, unless signals are
  // blocked.
  connect(form_.stopList, &QComboBox::currentIndexChanged, this,
          [this] { Show(session_.StopChosen(Std(form_.stopList->currentText()))); });
  connect(form_.calculateButton, &QPushButton::clicked, this,
          [this] { Show(session_.CalculateClicked()); });
  connect(form_.rangeButton, &QPushButton::clicked, this,
          [this] { Show(session_.RangeClicked()); });
  connect(form_.exitButton, &QPushButton::clicked, this, [this] { Show(session_.Exit()); });
  connect(form_.temperatureSlider, &QScrollBar::valueChanged, this,
          [this](int value) { Show(session_.SliderMoved(value)); });
}

// A read-only box gets a watch too, since Connect checks only for null; TakeScreenReaderEdits
// leaves such boxes out.
void MainWindow::ConnectField(Field f) {
  auto* watch = new FieldWatch(f, form_.controls[f], form_.fields[f]);
  connect(watch, &FieldWatch::Entered, this, [this](Field w) { Show(session_.Entered(w)); });
  connect(watch, &FieldWatch::Left, this, [this](Field w) { Show(session_.Left(w)); });
  connect(watch, &FieldWatch::Edited, this,
          [this](Field w, const QString& text) { Show(session_.Edited(w, Std(text))); });
  connect(watch, &FieldWatch::ReturnPressed, this,
          [this](Field w) { Show(session_.ReturnPressed(w)); });
}

// A screen reader's edit of a field that has the focus is typing; of any other field, typing
// and leaving it, since no focus change would ever end it.
void MainWindow::TakeScreenReaderEdits() {
  for (Field f : AllFields()) {
    QLineEdit* box = form_.fields[f];
    if (box == nullptr || box->isReadOnly()) continue;
    TakeOutsideEdits(box, [this, f, box](const QString& text, bool focused) {
      // Without the focus the box is not set here; its text changes only through what the answer
      // writes.
      if (!focused) return Show(session_.EditedFromOutside(f, Std(text)));
      // setText does not emit textEdited, so the session is told by the direct call that follows.
      box->setText(text);
      Show(session_.Edited(f, Std(text)));
    });
  }
}

void MainWindow::Show(const Answer& a) {
  said_.clear();
  for (const FieldText& w : a.writes) Write(w);
  if (a.stopEntries) ReplaceEntries(*form_.stopList, *a.stopEntries);
  if (a.gasEntry) {
    const std::optional<std::size_t> row = a.gasEntry->row;
    form_.gasBox->SetTypedEntry(row ? std::optional(static_cast<int>(*row)) : std::nullopt);
  }
  if (a.calculate) PlaceCalculate(a.calculate->unknown);
  if (a.status) {
    statusLine_->Show(a.status->failure ? MessageText(*a.status->failure) : QString());
  }
  if (a.notes) ShowNotes(*a.notes);
  if (a.marks) states_->ShowMarks(*a.marks);
  if (a.stale) states_->ShowStale(*a.stale);
  if (a.calculated) {
    menus_->Calculated();
    SayResult();
  }
  if (a.chartDrawn) ShowChart();
  if (a.chartStale) form_.chartBox->SetOutOfDate(*a.chartStale);
  if (a.readout) ShowReadout(*a.readout);
  if (!said_.isEmpty()) Announce(this, said_.join(QStringLiteral(". ")));
  if (a.quit) {
    close();
    QCoreApplication::quit();
  }
}

// A text the program writes shows from its start, where a long number has its leading digits.
void MainWindow::Write(const FieldText& w) {
  if (w.field == Field::Gas) return form_.gasBox->setEditText(QText(w.text));
  QLineEdit* box = form_.fields[w.field];
  box->setText(QText(w.text));
  box->setCursorPosition(0);
}

// Hiding the button only to show it again at once would drop a click that is landing on it.
void MainWindow::PlaceCalculate(std::optional<Unknown> unknown) {
  QPushButton* button = form_.calculateButton;
  if (!unknown) {
    // Hidden with the focus, it would hand the focus on to the next control, the Newton box.
    const bool focused = button->hasFocus();
    button->hide();
    if (focused && calculateAt_) form_.controls[ResultFields(*calculateAt_).first]->setFocus();
    calculateAt_.reset();
    return;
  }
  if (button->isHidden() || CalculateButtonTop() != form::RowTop(*unknown)) {
    button->move(button->x(), Px(form::RowTop(*unknown)));
    button->setAccessibleName(CalculateName(*unknown));
    if (button->isHidden()) said_ << CalculateAvailableSaid(*unknown);
    button->show();
  }
  calculateAt_ = unknown;
}

void MainWindow::SayResult() {
  const CalculationRecord& record = *session_.LastCalculation();
  const auto [first, second] = ResultFields(record.solved);
  QStringList notes;
  for (const Message& note : record.notes) notes << MessageText(note);
  said_ << ResultSaid(record.solved, QText(session_.Text(first)), QText(session_.Text(second)),
                      notes);
}

void MainWindow::ShowNotes(const std::vector<NoteLine>& notes) {
  QStringList current, outOfDate;
  for (const NoteLine& line : notes) (line.stale ? outOfDate : current) << MessageText(line.note);
  const QString separator = QStringLiteral("; ");
  notesLine_->Show(current.join(separator), outOfDate.join(separator));
}

void MainWindow::ShowChart() {
  const ChartPlan& plan = *session_.Chart();
  form_.chartBox->Show(plan);
  said_ << ChartDrawnSaid(plan);
  // The session has read the pressure at the slider's new value already.
  const QSignalBlocker quiet(form_.temperatureSlider);
  form_.temperatureSlider->setRange(plan.sliderMin, plan.sliderMax);
  form_.temperatureSlider->setValue(plan.sliderValue);
}

void MainWindow::ShowReadout(const ReadoutView& readout) {
  form_.readoutTemperature->setText(QText(readout.temperature));
  form_.readoutPressure->setText(QText(readout.pressure));
  const QString sentence = SayReadout(*form_.readoutTemperature, *form_.readoutPressure,
                                      *form_.temperatureSlider, readout.differsFromChart);
  // The reference equation's tank beside it, for whoever asks; a move still says the sentence.
  QString detail = sentence;
  if (!sentence.isEmpty() && !readout.referencePressure.empty()) {
    detail = tr("%1; the reference equation gives %2 psi")
                 .arg(sentence, QText(readout.referencePressure));
    form_.temperatureSlider->setAccessibleDescription(detail);
  }
  form_.readoutPressure->setToolTip(detail);
  // Moved by its keys or the chart's, the slider says where it has come to.
  const bool moving = form_.chartBox->hasFocus() || form_.temperatureSlider->hasFocus();
  if (moving && !sentence.isEmpty()) said_ << sentence;
}
