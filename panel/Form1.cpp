#include "Form1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "ChartBox.h"
#include "ChartPlan.h"
#include "FaultText.h"
#include "Solvers.h"
#include "Twips.h"

namespace {

constexpr QRgb NoColour = 0;  // the toolkit's own colour; every qRgb value has alpha 255
constexpr QRgb LightGreen = qRgb(0xC0, 0xFF, 0xC0);
constexpr QRgb LightRed = qRgb(0xFF, 0xC0, 0xC0);
constexpr QRgb Yellow = qRgb(0xFF, 0xFF, 0x00);
constexpr QRgb Red = qRgb(0xFF, 0x00, 0x00);
constexpr QRgb Blue = qRgb(0x00, 0x00, 0xFF);
constexpr QRgb White = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb Grey = qRgb(0xC0, 0xC0, 0xC0);

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignVCenter;

struct Twips {
  int left, top, width, height;
};

void Place(QWidget* w, Twips at) {
  w->setGeometry(Px(at.left), Px(at.top), Px(at.width), Px(at.height));
}

void Paint(QWidget* w, QPalette::ColorRole role, QRgb colour) {
  if (colour == NoColour) return;
  QPalette p = w->palette();
  p.setColor(role, QColor::fromRgb(colour));
  w->setPalette(p);
}

// The face the layout was drawn with, then the faces nearest to its widths and line height
// found on Linux. Arial is left out on purpose: fontconfig may stand a taller face in for it.
QFont SansFont(qreal points, bool bold) {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                    "DejaVu Sans Condensed", "DejaVu Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QString Indexed(const char* name, std::size_t i) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

QLineEdit* MakeField(QWidget* parent, const char* name, Twips at, const char* text, QRgb ground,
                     const char* accessibleName) {
  auto* box = new QLineEdit(QString::fromUtf8(text), parent);
  box->setObjectName(QLatin1String(name));
  Place(box, at);
  Paint(box, QPalette::Base, ground);
  box->setAlignment(Centred);
  box->setAccessibleName(QString::fromUtf8(accessibleName));
  return box;
}

// The layout was measured in MS Sans Serif. Where a caption in the face found here is wider
// than its box, its letters move a little closer together rather than being cut off.
void FitCaption(QLineEdit* box) {
  constexpr int LineEditTextMargin = 2;  // QLineEdit's own space on either side of its text
  QStyleOptionFrame panel;
  panel.initFrom(box);
  panel.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box);
  const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &panel, box).width() -
                   2 * LineEditTextMargin;
  const int excess = box->fontMetrics().horizontalAdvance(box->text()) - room;
  if (excess <= 0) return;
  QFont tight = box->font();
  const double perLetter = std::ceil(10.0 * excess / static_cast<double>(box->text().size())) / 10;
  tight.setLetterSpacing(QFont::AbsoluteSpacing, -perLetter);
  box->setFont(tight);
}

struct CaptionBox {
  std::size_t index;
  Twips at;
  const char* text;
  QRgb ground;
  Qt::Alignment align;
};

// A caption box: a text box that shows a fixed text and never takes the focus or input.
void MakeCaptions(QWidget* parent, std::array<QLineEdit*, 20>& text1,
                  std::initializer_list<CaptionBox> captions) {
  for (const CaptionBox& caption : captions) {
    auto* box = new QLineEdit(QString::fromUtf8(caption.text), parent);
    box->setObjectName(Indexed("Text1", caption.index));
    Place(box, caption.at);
    Paint(box, QPalette::Base, caption.ground);
    box->setAlignment(caption.align);
    box->setReadOnly(true);
    box->setEnabled(false);
    box->setFocusPolicy(Qt::NoFocus);
    // Still drawn disabled, but dark enough to read on the light row colours.
    QPalette ink = box->palette();
    ink.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    box->setPalette(ink);
    FitCaption(box);
    text1.at(caption.index) = box;
  }
}

QLabel* MakeLabel(QWidget* parent, const QString& name, Twips at, const char* text, QRgb ground,
                  QRgb ink, Qt::Alignment align) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setText(QString::fromUtf8(text));
  Place(label, at);
  Paint(label, QPalette::Window, ground);
  Paint(label, QPalette::WindowText, ink);
  label->setAutoFillBackground(ground != NoColour);
  label->setAlignment(align);
  return label;
}

// Wrapped texts were measured in MS Sans Serif as well; where the face found here needs more
// lines than the box holds, the text is set a little smaller until it fits.
void FitWrapped(QLabel* label) {
  constexpr qreal SmallestPoints = 6;
  QFont font = label->font();
  while (label->heightForWidth(label->width()) > label->height() &&
         font.pointSizeF() > SmallestPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
  }
}

// A label with a single border, its text wrapped from the top.
QLabel* MakePanelLabel(QWidget* parent, const QString& name, Twips at, const char* text,
                       QRgb ground, QRgb ink, Qt::Alignment horizontal) {
  QLabel* label = MakeLabel(parent, name, at, text, ground, ink, horizontal | Qt::AlignTop);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setLineWidth(1);
  label->setMargin(1);
  label->setWordWrap(true);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, Twips at, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QLatin1String(name));
  Place(button, at);
  button->setFont(SansFont(8.25, true));
  return button;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, Twips at, const char* caption) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QLatin1String(name));
  Place(frame, at);
  return frame;
}

std::string Std(const QLineEdit* box) {
  return box->text().toStdString();
}
std::string Std(const QComboBox* box) {
  return box->currentText().toStdString();
}
QString QText(const std::string& text) {
  return QString::fromStdString(text);
}

// A text the program writes shows from its start, where a long number has its leading digits.
void Write(QLineEdit* box, const std::string& text) {
  box->setText(QText(text));
  box->setCursorPosition(0);
}

constexpr const char* InformationText =
    ">>>GAS EQUATION OF STATE CODE<<<\n"
    "By the Gas EOS Calculator contributors\n"
    "This program uses the Beattie-Bridgeman equation of state to calculate the approximate "
    "pressure, volume or mass, given two of the three and the temperature for a specified gaz.\n"
    "The solutions are reasonable for temperatures from about -60°F to 500°F. The solutions is "
    "not valid near the triple point for a given gas.\n"
    "REMEMBER THE  ENGINEER'S GOLDEN RULE:\n"
    "NEVER use a 1/4 inch bolt where a 1/2 bolt will do!";

constexpr const char* DisclaimerText =
    "THIS SOFTWARE IS TO BE USED AT YOUR OWN RISK. NO ACCURACY IS STATED NOR IMPLIED. DO NOT "
    "USE IT IF YOU ARE NOT ABLE TO independently verify THE RESULT. If you do not agree, EXIT "
    "NOW";

constexpr const char* SuggestionText =
    "If you find an error or want to suggest an improvement, please send me an E-mail with an "
    "example of the error or explanation of your suggestion.";

constexpr const char* LanguageText =
    "If you find some langage mistake, please forgive me. I don't speak english very well. "
    "Thank you\nThe contributors";

// On Linux Qt names a combo box by its current text and takes its label from a QLabel whose
// buddy it is; the caption boxes are text boxes, so an unseen label carries the name.
void NameForScreenReaders(QWidget* parent, QWidget* box, const char* name) {
  auto* label = new QLabel(QString::fromUtf8(name), parent);
  label->setBuddy(box);
  label->hide();
}

}  // namespace

void ReplaceEntries(QComboBox& box, const std::vector<std::string>& entries) {
  // Adding the first entry would choose it and set the text, raising the box's signals.
  const QSignalBlocker quiet(box);
  box.clear();
  for (const std::string& entry : entries) box.addItem(QText(entry));
  box.setCurrentIndex(-1);
}

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  Q_INIT_RESOURCE(resources);
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral(">>>GAS EQUATION OF STATE CODE<<<                 Ver. Beta test"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/gaseos.png")));
  setFont(SansFont(8.25, false));

  auto* area = new QWidget(this);
  area->setObjectName(QStringLiteral("Area"));
  setCentralWidget(area);
  BuildQuantityRows(area);
  BuildRangeFrame(area);
  BuildReadoutAndChart(area);
  BuildInformation(area);

  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setTextFormat(Qt::PlainText);
  // A long message is cut at the window's edge rather than widening the window.
  Status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(Status, 1);

  resize(Px(7620), Px(6390));
  SetTabOrder();
  Form_Load();
  Connect();
  Gaz->setFocus();
}

Form1::~Form1() {
  // Deleting a focused control sends it a focus-out, after which a combo box may raise
  // activated: no handler of the window may run while it dies.
  for (QObject* child : findChildren<QObject*>()) {
    child->removeEventFilter(this);
    QObject::disconnect(child, nullptr, this, nullptr);
  }
}

void Form1::BuildQuantityRows(QWidget* area) {
  MakeCaptions(area, Text1,
               {{8, {450, 75, 465, 315}, "Gas :", NoColour, Right},
                {9, {2850, 75, 1140, 315}, "Temperature :", NoColour, Right},
                {10, {4800, 75, 315, 315}, "°C", LightGreen, Left},
                {0, {6000, 75, 315, 315}, "°F", LightRed, Left},
                {5, {450, 600, 840, 315}, "Pressure :", NoColour, Right},
                {2, {2475, 600, 690, 315}, "pascals", LightGreen, Left},
                {1, {4350, 600, 690, 315}, "psi", LightRed, Left},
                {6, {450, 1125, 840, 315}, "Volume :", NoColour, Right},
                {3, {2475, 1125, 690, 315}, "liters", LightGreen, Left},
                {12, {4350, 1125, 690, 315}, "cu.in.", LightRed, Left},
                {7, {450, 1650, 840, 315}, "Mass :", NoColour, Right},
                {4, {2475, 1650, 690, 315}, "grams", LightGreen, Left},
                {11, {4350, 1650, 690, 315}, "lb", LightRed, Left},
                {19, {6375, 2025, 2415, 315}, "Difference by Newton method =", NoColour, Right}});

  Gaz = new QComboBox(area);
  Gaz->setObjectName(QStringLiteral("Gaz"));
  Place(Gaz, {900, 75, 1890, 315});
  Gaz->setEditable(true);
  // An editable box completes inline by default (typing "A" would show "Argon").
  Gaz->setCompleter(nullptr);
  Gaz->setInsertPolicy(QComboBox::NoInsert);
  Gaz->setAccessibleName(QStringLiteral("Gas"));
  Gaz->lineEdit()->setAccessibleName(QStringLiteral("Gas"));
  NameForScreenReaders(area, Gaz, "Gas");

  Celsius = MakeField(area, "Celsius", {4050, 75, 765, 315}, "", LightGreen,
                      "Temperature in degrees Celsius");
  Farenheit = MakeField(area, "Farenheit", {5250, 75, 765, 315}, "", LightRed,
                        "Temperature in degrees Fahrenheit");
  Pasc = MakeField(area, "Pasc", {1350, 600, 1140, 315}, "0", LightGreen, "Pressure in pascals");
  Psi = MakeField(area, "Psi", {3225, 600, 1140, 315}, "0", LightRed, "Gauge pressure in psi");
  Litre = MakeField(area, "Litre", {1350, 1125, 1140, 315}, "0", LightGreen, "Volume in liters");
  Po_cu =
      MakeField(area, "Po_cu", {3225, 1125, 1140, 315}, "0", LightRed, "Volume in cubic inches");
  Gram = MakeField(area, "Gram", {1350, 1650, 1140, 315}, "0", LightGreen, "Mass in grams");
  Lb = MakeField(area, "Lb", {3225, 1650, 1140, 315}, "0", LightRed, "Mass in pounds");

  Calcul = MakeButton(area, "Calcul", {5100, MassRowTop, 1215, 315}, "Calculate");
  Calcul->hide();

  Newton = MakeField(area, "Newton", {8850, 2025, 2040, 315}, "", White,
                     "Last Newton step of the molar volume, in liters per mole");
  Newton->setReadOnly(true);
}

void Form1::BuildRangeFrame(QWidget* area) {
  Frame1 = MakeFrame(area, "Frame1", {75, 2250, 11790, 690}, "For range of temperature");
  MakeCaptions(Frame1, Text1,
               {{14, {75, 225, 1440, 315}, "Start Temperature:", NoColour, Right},
                {15, {2250, 225, 315, 315}, "°F", LightRed, Left},
                {17, {2625, 225, 1440, 315}, "Stop Temperature:", NoColour, Right},
                {18, {5100, 225, 315, 315}, "°F", LightRed, Left}});
  Start_F = MakeField(Frame1, "Start_F", {1500, 225, 765, 315}, "", LightRed,
                      "Start temperature in degrees Fahrenheit");
  Stop_F = new QComboBox(Frame1);
  Stop_F->setObjectName(QStringLiteral("Stop_F"));
  Place(Stop_F, {4050, 225, 1065, 315});
  Stop_F->setAccessibleName(QStringLiteral("Stop temperature in degrees Fahrenheit"));
  NameForScreenReaders(Frame1, Stop_F, "Stop temperature in degrees Fahrenheit");
  // Created after the frame, so it stands above it although it belongs to the window.
  calcul_range = MakeButton(area, "calcul_range", {5475, 2475, 1515, 315}, "Calculate range ");
  calcul_range->setAccessibleName(QStringLiteral("Calculate range"));
}

void Form1::BuildReadoutAndChart(QWidget* area) {
  Label10[0] = MakeLabel(area, Indexed("Label10", 0), {75, 3000, 1665, 240},
                         "For a temperature of ", Yellow, NoColour, Qt::AlignRight);
  Label11 = MakeLabel(area, QStringLiteral("Label11"), {1725, 3000, 615, 240}, "", Yellow, NoColour,
                      Qt::AlignHCenter);
  Label10[1] = MakeLabel(area, Indexed("Label10", 1), {2325, 3000, 1365, 240},
                         "°F, the pressure is", Yellow, NoColour, Qt::AlignHCenter);
  Label12 = MakeLabel(area, QStringLiteral("Label12"), {3675, 3000, 1065, 240}, "", Yellow,
                      NoColour, Qt::AlignHCenter);
  Label10[2] = MakeLabel(area, Indexed("Label10", 2), {4725, 3000, 315, 240}, "psi", Yellow,
                         NoColour, Qt::AlignLeft);

  HScroll1 = new QScrollBar(Qt::Horizontal, area);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  Place(HScroll1, {75, 3225, 4965, 240});
  HScroll1->setPageStep(5);
  // Only a released thumb changes the value, as the readout follows no drag.
  HScroll1->setTracking(false);
  HScroll1->setFocusPolicy(Qt::StrongFocus);
  // A scroll bar inverts its keys for vertical use; on this horizontal scale Right means warmer.
  HScroll1->setInvertedControls(false);
  HScroll1->setAccessibleName(QStringLiteral("Chart temperature in degrees Fahrenheit"));

  Picture1 = new ChartBox(area);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Place(Picture1, {75, 3450, 7965, 5115});
  Picture1->setFocusPolicy(Qt::StrongFocus);
  Picture1->setAccessibleName(
      QStringLiteral("Chart of gauge pressure in psi against temperature in degrees Fahrenheit"));
}

void Form1::BuildInformation(QWidget* area) {
  Label1[23] = MakePanelLabel(area, Indexed("Label1", 23), {6375, 0, 5475, 1980}, InformationText,
                              LightRed, Blue, Qt::AlignLeft);
  Label1[46] = MakePanelLabel(area, Indexed("Label1", 46), {8100, 6000, 3750, 375},
                              "NOT FOR COMMERCIAL USE", Yellow, Red, Qt::AlignHCenter);
  Label1[46]->setFont(SansFont(12, true));
  Label1[24] = MakePanelLabel(area, Indexed("Label1", 24), {8100, 6450, 3750, 375}, "WARNING",
                              Yellow, Red, Qt::AlignHCenter);
  Label1[24]->setFont(SansFont(13.5, true));
  Label1[25] = MakePanelLabel(area, Indexed("Label1", 25), {8100, 6900, 3750, 1275}, DisclaimerText,
                              Yellow, Red, Qt::AlignHCenter);
  Label1[25]->setFont(SansFont(8.25, true));

  Command2 = MakeButton(area, "Command2", {10800, 8250, 1065, 315}, "E X I T");
  Command2->setAccessibleName(QStringLiteral("Exit"));

  Frame4 = MakeFrame(area, "Frame4", {8100, 3000, 3765, 2940}, "");
  Paint(Frame4, QPalette::Window, Grey);
  Frame4->setAutoFillBackground(true);
  const QFont feedback = SansFont(9.75, true);
  Label2[0] = MakePanelLabel(Frame4, Indexed("Label2", 0), {150, 150, 3465, 315},
                             "Gas EOS Calculator contributors", White, NoColour, Qt::AlignHCenter);
  Label2[1] = MakePanelLabel(Frame4, Indexed("Label2", 1), {150, 450, 3465, 315},
                             "Contact: the issue tracker", White, Blue, Qt::AlignHCenter);
  Label2[3] = MakePanelLabel(Frame4, Indexed("Label2", 3), {150, 825, 3465, 1290}, SuggestionText,
                             White, NoColour, Qt::AlignHCenter);
  Label2[4] = MakePanelLabel(Frame4, Indexed("Label2", 4), {150, 2175, 3465, 690}, LanguageText,
                             White, NoColour, Qt::AlignHCenter);
  for (QLabel* label : {Label2[0], Label2[1], Label2[3]}) label->setFont(feedback);
  for (QLabel* label : {Label1[23], Label1[25], Label2[3], Label2[4]}) FitWrapped(label);
}

void Form1::SetTabOrder() {
  const std::array<QWidget*, 17> order{Gaz,     Psi,    Litre,    Gram,    Farenheit,    Pasc,
                                       Celsius, Lb,     Po_cu,    Start_F, calcul_range, Command2,
                                       Calcul,  Newton, Picture1, Stop_F,  HScroll1};
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form1::Connect() {
  connect(Gaz, &QComboBox::editTextChanged, this, &Form1::Gaz_Change);
  connect(Gaz, &QComboBox::activated, this, &Form1::Gaz_Click);
  for (QLineEdit* box : {Celsius, Farenheit, Pasc, Litre, Gram}) {
    connect(box, &QLineEdit::textChanged, this, &Form1::CheckReady);
  }
  for (QLineEdit* box : LostFocusBoxes()) box->installEventFilter(this);
  connect(Calcul, &QPushButton::clicked, this, &Form1::Calcul_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(calcul_range, &QPushButton::clicked, this, &Form1::calcul_range_Click);
  connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::HScroll1_Change);
}

std::array<QLineEdit*, 9> Form1::LostFocusBoxes() const {
  return {Celsius, Farenheit, Pasc, Psi, Litre, Po_cu, Gram, Lb, Start_F};
}

QLineEdit* Form1::Box(Field f) const {
  const std::array<QLineEdit*, 8> boxes{Celsius, Farenheit, Pasc, Psi, Litre, Po_cu, Gram, Lb};
  return boxes.at(static_cast<std::size_t>(f));
}

int Form1::CalculTop() const {
  return Calcul->y() * TwipsPerPixel;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Switching to another program or opening a menu does not leave the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (watched == Start_F) {
        Start_F_LostFocus();
      } else {
        for (Field f : {Field::Celsius, Field::Farenheit, Field::Pasc, Field::Psi, Field::Litre,
                        Field::Po_cu, Field::Gram, Field::Lb}) {
          if (watched == Box(f)) LinkedField_LostFocus(f);
        }
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form1::Form_Load() {
  FillGasModel(table_, state_);
  ReplaceEntries(*Gaz, GasListEntries(state_, table_));
}

void Form1::Gaz_Change() {
  SelectGas(state_, table_, Std(Gaz));
  CheckReady();
}

void Form1::Gaz_Click() {
  Gaz_Change();
}

void Form1::CheckReady() {
  const std::string c = Std(Celsius), f = Std(Farenheit), g = Std(Gaz);
  const std::string p = Std(Pasc), v = Std(Litre), m = Std(Gram);
  const std::optional<int> top = ReadyRowTop({c, f, g, p, v, m});
  // Hiding the button only to show it again at once would drop a click that is landing on it.
  if (!top) {
    Calcul->hide();
  } else if (Calcul->isHidden() || CalculTop() != *top) {
    Calcul->move(Calcul->x(), Px(*top));
    Calcul->show();
  }
}

void Form1::LinkedField_LostFocus(Field left) {
  const Outcome<std::string> text = TwinText(left, Std(Box(left)));
  if (!text) return Fail(text.fault());
  Write(Box(TwinOf(left)), *text);
  Succeed();
}

void Form1::Calcul_Click() {
  // Qt still delivers a click to the button that leaving the field has just hidden.
  if (Calcul->isHidden()) return;
  const std::string f = Std(Farenheit), psi = Std(Psi), litre = Std(Litre), gram = Std(Gram);
  const CalcTexts in{f, psi, litre, gram};
  const NewtonWriter newton = [this](const std::string& text) { Write(Newton, text); };
  if (const Done done = Calculate(state_, table_, CalculTop(), in, newton); !done) {
    return Fail(done.fault());
  }
  const Outcome<std::vector<FieldText>> writes = ShowResults(state_, in);
  if (!writes) return Fail(writes.fault());
  Succeed();
  for (const FieldText& w : *writes) Write(Box(w.field), w.text);
}

void Form1::Command2_Click() {
  close();
  QCoreApplication::quit();
}

void Form1::Start_F_LostFocus() {
  const QString text = Start_F->text();
  if (text.trimmed().isEmpty()) return;  // entering the empty box and leaving it again
  const Outcome<StopList> list = FillStopList(state_, text.toStdString());
  if (!list) return Fail(list.fault());
  if (list->startText) Write(Start_F, *list->startText);
  ReplaceEntries(*Stop_F, list->entries);
  Succeed();
}

void Form1::calcul_range_Click() {
  const std::string start = Std(Start_F), stop = Std(Stop_F), gram = Std(Gram), gaz = Std(Gaz),
                    litre = Std(Litre);
  const Outcome<ChartPlan> plan = PlanChart(state_, table_, {start, stop, gram, gaz, litre});
  if (!plan) return Fail(plan.fault());
  Succeed();
  Picture1->Show(*plan);
  {
    // Setting the range can move the value and raise the readout early, at a value that is
    // not the final one; the readout runs once below, at the final value.
    const QSignalBlocker quiet(HScroll1);
    HScroll1->setRange(plan->sliderMin, plan->sliderMax);
    HScroll1->setValue(plan->sliderValue);
  }
  HScroll1_Change();
}

void Form1::HScroll1_Change() {
  const auto value = static_cast<std::int16_t>(HScroll1->value());
  Readout readout = ReadSlider(state_, table_, value, Std(Litre), Std(Gram));
  Label11->setText(QText(readout.temperature));
  if (!readout.pressure) {
    Label12->clear();
    return Fail(readout.pressure.fault());
  }
  Label12->setText(QText(*readout.pressure));
  Succeed();
}

void Form1::Fail(Fault fault) {
  Status->setText(QString::fromUtf8(FaultMessage(fault)));
}

void Form1::Succeed() {
  Status->clear();
}
