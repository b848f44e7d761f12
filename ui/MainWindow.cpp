#include "ui/MainWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <array>
#include <cstdint>

#include "logic/ChartPlan.h"
#include "logic/FaultText.h"
#include "model/Solvers.h"
#include "ui/Accessibility.h"
#include "ui/ChartBox.h"
#include "ui/ControlFactory.h"
#include "ui/FeedbackLine.h"
#include "ui/FormLayout.h"
#include "ui/ResultMenus.h"
#include "ui/ScrollingForm.h"
#include "ui/StaleResults.h"
#include "ui/Twips.h"

namespace {

std::string Std(const QLineEdit* box) {
  return box->text().toStdString();
}
std::string Std(const QComboBox* box) {
  return box->currentText().toStdString();
}
QString QText(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  Q_INIT_RESOURCE(resources);
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QCoreApplication::translate("Form1", form::WindowTitle));
  setWindowIcon(QIcon(QStringLiteral(":/icons/gaseos.png")));
  setFont(SansFont(8.25, false));

  QWidget* area = ScrollingFormArea(this);
  const FormControls controls = BuildForm(area);
  FindControls(controls);
  ExposeToAssistiveTechnology(area);
  statusLine = new FeedbackLine(statusBar(), QStringLiteral("Status"), FeedbackLine::Tone::Error);
  notesLine = new FeedbackLine(statusBar(), QStringLiteral("Notes"), FeedbackLine::Tone::Warning);
  menus_ = new ResultMenus(*this, *chartBox, *statusLine, *notesLine, table_);

  resize(Px(form::RestoredSize.width), Px(form::RestoredSize.height));
  calculateButton->hide();
  SetFormTabOrder(controls);
  FillGasModel(table_, state_);
  ReplaceEntries(*gasBox, GasListEntries(loops_, table_));
  Connect();
  gasBox->setFocus();
}

MainWindow::~MainWindow() {
  // Deleting a focused control sends it a focus-out, after which a combo box may raise
  // activated: no handler of the window may run while it dies.
  for (QObject* child : findChildren<QObject*>()) {
    child->removeEventFilter(this);
    QObject::disconnect(child, nullptr, this, nullptr);
  }
}

void MainWindow::FindControls(const FormControls& controls) {
  const auto find = [&controls]<typename W>(W*& into, const char* name) {
    into = qobject_cast<W*>(controls.value(QLatin1String(name)));
    Q_ASSERT(into);
  };
  find(gasBox, "Gaz");
  find(celsiusField, "Celsius");
  find(fahrenheitField, "Farenheit");
  find(pascalField, "Pasc");
  find(psiField, "Psi");
  find(litreField, "Litre");
  find(cubicInchField, "Po_cu");
  find(gramField, "Gram");
  find(poundField, "Lb");
  find(calculateButton, "Calcul");
  find(newtonField, "Newton");
  find(startField, "Start_F");
  find(stopList, "Stop_F");
  find(rangeButton, "calcul_range");
  find(readoutTemperature, "Label11");
  find(readoutPressure, "Label12");
  find(temperatureSlider, "HScroll1");
  find(chartBox, "Picture1");
  find(exitButton, "Command2");
}

void MainWindow::Connect() {
  connect(gasBox, &QComboBox::editTextChanged, this, &MainWindow::GasChanged);
  connect(gasBox, &QComboBox::activated, this, &MainWindow::GasChanged);
  for (QLineEdit* box : {celsiusField, fahrenheitField, pascalField, litreField, gramField}) {
    connect(box, &QLineEdit::textChanged, this, &MainWindow::CheckReady);
  }
  for (Field f : AllFields) FieldBox(f)->installEventFilter(this);
  startField->installEventFilter(this);
  gasBox->installEventFilter(this);
  connect(calculateButton, &QPushButton::clicked, this, &MainWindow::CalculateClicked);
  connect(exitButton, &QPushButton::clicked, this, &MainWindow::ExitClicked);
  connect(rangeButton, &QPushButton::clicked, this, &MainWindow::RangeClicked);
  connect(temperatureSlider, &QScrollBar::valueChanged, this, &MainWindow::SliderChanged);
  ConnectEnter();
  QList<QLineEdit*> read{gasBox->lineEdit()};
  for (Field f : AllFields) read << FieldBox(f);
  staleResults = new StaleResults(this, read, {newtonField});
}

// Calculate is the form's default button: Return or Enter in any field is leaving the field
// and clicking it, while it is shown. It keeps the look of a plain button, since the style draws
// a default button as it draws a focused one, which would hide where the focus is.
void MainWindow::ConnectEnter() {
  QList<QLineEdit*> fields{gasBox->lineEdit(), startField, newtonField};
  for (Field f : AllFields) fields << FieldBox(f);
  for (QLineEdit* box : fields) {
    connect(box, &QLineEdit::returnPressed, this, [this, box] { EnterPressed(box); });
  }
}

void MainWindow::EnterPressed(QLineEdit* box) {
  if (calculateButton->isHidden()) return;
  if (box == gasBox->lineEdit()) {
    GasLeft();
  } else if (startingTexts_.Changed(box, box->text())) {
    LeaveField(box);
    startingTexts_.Remember(box, box->text());
  }
  CalculateClicked();
}

QLineEdit* MainWindow::FieldBox(Field f) const {
  const std::array<QLineEdit*, 8> boxes{celsiusField, fahrenheitField, pascalField, psiField,
                                        litreField,   cubicInchField,  gramField,   poundField};
  return boxes.at(static_cast<std::size_t>(f));
}

int MainWindow::CalculTop() const {
  return calculateButton->y() * TwipsPerPixel;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
  const auto reason = in || out ? static_cast<QFocusEvent*>(event)->reason() : Qt::OtherFocusReason;
  if (!EntersOrLeaves(reason)) return QMainWindow::eventFilter(watched, event);
  if (auto* box = qobject_cast<QLineEdit*>(watched); box && in) {
    startingTexts_.Remember(box, box->text());
  } else if (box && out && startingTexts_.Changed(box, box->text())) {
    LeaveField(box);
  } else if (watched == gasBox && out) {
    GasLeft();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::LeaveField(QLineEdit* box) {
  if (box == startField) StartLeft();
  for (Field f : AllFields) {
    if (box == FieldBox(f)) FieldLeft(f);
  }
}

// A text the program writes shows from its start, where a long number has its leading digits,
// and counts as the field's starting text.
void MainWindow::Write(QLineEdit* box, const std::string& text) {
  box->setText(QText(text));
  box->setCursorPosition(0);
  startingTexts_.Remember(box, box->text());
}

void MainWindow::GasChanged() {
  SelectGas(state_, loops_, table_, Std(gasBox));
  CheckReady();
}

void MainWindow::GasLeft() {
  const std::string text = Std(gasBox);
  if (const auto row = GasNamed(table_, text)) {
    gasBox->setEditText(QText(std::string(table_.name[*row])));
  }
  notes_.SetInput("Gaz", GasNote(table_, text));
  ShowNotes();
}

void MainWindow::CheckReady() {
  const std::string c = Std(celsiusField), f = Std(fahrenheitField), g = Std(gasBox);
  const std::string p = Std(pascalField), v = Std(litreField), m = Std(gramField);
  missing_ = MissingQuantity(table_, {c, f, g, p, v, m});
  // Hiding the button only to show it again at once would drop a click that is landing on it.
  if (!missing_) {
    calculateButton->hide();
  } else if (calculateButton->isHidden() || CalculTop() != form::RowTop(*missing_)) {
    calculateButton->move(calculateButton->x(), Px(form::RowTop(*missing_)));
    calculateButton->setAccessibleName(CalculateName(*missing_));
    calculateButton->show();
  }
}

void MainWindow::FieldLeft(Field left) {
  notes_.SetInput(FieldName(left), ReadingNote(FieldName(left), Std(FieldBox(left))));
  ShowNotes();
  const Outcome<std::string> text = TwinText(left, Std(FieldBox(left)));
  if (!text) return Fail(text.fault());
  Write(FieldBox(TwinOf(left)), *text);
  Succeed();
}

void MainWindow::CalculateClicked() {
  // Qt still delivers a click to the button that leaving the field has just hidden.
  if (calculateButton->isHidden() || !missing_) return;
  const Unknown unknown = *missing_;
  const std::string f = Std(fahrenheitField), psi = Std(psiField), litre = Std(litreField),
                    gram = Std(gramField);
  const CalcTexts in{f, psi, litre, gram};
  bool newtonWritten = false;
  const NewtonWriter newton = [this, &newtonWritten](const std::string& text) {
    newtonWritten = true;
    Write(newtonField, text);
  };
  if (const Done done = Calculate(state_, table_, unknown, in, newton); !done) {
    return Fail(done.fault());
  }
  const Outcome<std::vector<FieldText>> writes = ShowResults(state_, unknown, in);
  if (!writes) return Fail(writes.fault());
  Succeed();
  notes_.SetResult(ResultNotes(state_, table_, unknown != Unknown::Pressure));
  ShowNotes();
  for (const FieldText& w : *writes) Write(FieldBox(w.field), w.text);
  menus_->Calculated(state_, unknown, newtonField->text());
  MarkResults(unknown, in, *writes, newtonWritten);
}

void MainWindow::MarkResults(Unknown unknown, const CalcTexts& in,
                             const std::vector<FieldText>& writes, bool newtonWritten) {
  QList<QLineEdit*> results;
  for (const FieldText& w : writes) results << FieldBox(w.field);
  if (newtonWritten) results << newtonField;
  const auto gas = QText(std::string(table_.name.at(static_cast<std::size_t>(state_.GasIndex))));
  staleResults->Computed(results, ComputedFor(gas, unknown, in));
}

void MainWindow::ExitClicked() {
  close();
  QCoreApplication::quit();
}

void MainWindow::StartLeft() {
  const QString text = startField->text();
  if (text.trimmed().isEmpty()) return;  // a blank start is no start
  const Outcome<StopList> list = FillStopList(loops_, text.toStdString());
  if (!list) return Fail(list.fault());
  if (list->startText) Write(startField, *list->startText);
  ReplaceEntries(*stopList, list->entries);
  if (list->entries.empty()) return Fail(Fault::NoStopPossible);
  Succeed();
}

void MainWindow::RangeClicked() {
  const std::string start = Std(startField), stop = Std(stopList), gram = Std(gramField),
                    gaz = Std(gasBox), litre = Std(litreField);
  const Outcome<ChartPlan> plan = PlanChart(state_, table_, {start, stop, gram, gaz, litre});
  if (!plan) return Fail(plan.fault());
  Succeed();
  chartBox->Show(*plan);
  {
    // Setting the range can move the value and raise the readout early, at a value that is
    // not the final one; the readout runs once below, at the final value.
    const QSignalBlocker quiet(temperatureSlider);
    temperatureSlider->setRange(plan->sliderMin, plan->sliderMax);
    temperatureSlider->setValue(plan->sliderValue);
  }
  SliderChanged();
}

void MainWindow::SliderChanged() {
  const auto value = static_cast<std::int16_t>(temperatureSlider->value());
  Readout readout = ReadSlider(state_, table_, value, Std(gasBox), Std(litreField), Std(gramField));
  readoutTemperature->setText(QText(readout.temperature));
  readoutPressure->setText(readout.pressure ? QText(*readout.pressure) : QString());
  SayReadout(*readoutTemperature, *readoutPressure, *temperatureSlider);
  if (!readout.pressure) return Fail(readout.pressure.fault());
  Succeed();
  notes_.SetResult(ResultNotes(state_, table_, false));
  ShowNotes();
}

void MainWindow::Fail(Fault fault) {
  statusLine->Show(QCoreApplication::translate("Fault", FaultMessage(fault).c_str()));
}

void MainWindow::Succeed() {
  statusLine->Show({});
}

void MainWindow::ShowNotes() {
  QStringList lines;
  for (const std::string& note : notes_.All()) {
    lines << QCoreApplication::translate("Notes", note.c_str());
  }
  notesLine->Show(lines.join(QStringLiteral("; ")));
}
