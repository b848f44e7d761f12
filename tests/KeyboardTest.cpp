// The window from the keyboard: a focus mark on every control that takes the focus, the chart's
// keys, Return and Enter as Calculate, and the tooltips that say what each input holds.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "WorkedExample.h"
#include "driver/WindowDriver.h"
#include "driver/WindowFixture.h"
#include "ui/FormLayout.h"
#include "ui/MainWindow.h"

namespace {

double Luminance(QRgb rgb) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The strongest change between two pictures of a control, as a contrast ratio.
double StrongestChange(const QImage& before, const QImage& after) {
  double strongest = 1;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const double a = Luminance(before.pixel(x, y)), b = Luminance(after.pixel(x, y));
      strongest = std::max(strongest, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
  }
  return strongest;
}

// Each entry: words the tooltip must contain, '|' separating words that may stand in for each
// other.
struct Tip {
  const char* control;
  QStringList words;
};

const QString Reasonable = "-60 °F to 500 °F";

const QList<Tip>& Tips() {
  static const QList<Tip> tips{
      {"Gaz", {"gas", Reasonable}},
      {"Celsius", {"temperature", "celsius", "°C", "-51 °C to 260 °C"}},
      {"Farenheit", {"temperature", "fahrenheit", "°F", Reasonable}},
      {"Pasc", {"pressure", "pascals", "Pa", Reasonable}},
      {"Psi", {"gauge pressure", "psi", Reasonable}},
      {"Litre", {"volume", "liters", "L", Reasonable}},
      {"Po_cu", {"volume", "cubic inches", "cu.in.", Reasonable}},
      {"Gram", {"mass", "grams", "g", Reasonable}},
      {"Lb", {"mass", "pounds", "lb", Reasonable}},
      {"Newton", {"newton", "molar volume", "liters per mole", Reasonable}},
      {"Start_F", {"start temperature", "fahrenheit", "°F", Reasonable}},
      {"Stop_F", {"stop temperature", "fahrenheit", "°F", Reasonable}},
      {"HScroll1", {"temperature", "fahrenheit", "°F", Reasonable}},
      {"Picture1", {"pressure", "psi", "temperature", "°F", "arrow keys", Reasonable}},
      {"Calcul", {"missing quantity", "Return|Enter"}},
      {"calcul_range", {"start", "stop temperature"}},
      {"Command2", {"ends the program"}},
  };
  return tips;
}

const QString NitrogenPsi = WorkedPsiText;

}  // namespace

class KeyboardTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void everyFocusableControlShowsAFocusMark_data();
  void everyFocusableControlShowsAFocusMark();
  void chartKeysMoveTheSliderAsItsOwnKeysDo_data();
  void chartKeysMoveTheSliderAsItsOwnKeysDo();
  void returnInAnyFieldCalculates_data();
  void returnInAnyFieldCalculates();
  void returnLeavesTheFieldAsAClickOnCalculateDoes();
  void returnDoesNothingWhileCalculateIsHidden();
  void everyInputHasATooltipSayingWhatItHolds_data();
  void everyInputHasATooltipSayingWhatItHolds();

 private:
  template <typename W = QWidget>
  W* Find(const char* name) const {
    return window->findChild<W*>(QLatin1String(name));
  }
  void NewWindow();
  void EnterNitrogenPressureRow();
  void DrawNitrogenChart();
};

void KeyboardTest::init() {
  NewWindow();
}

void KeyboardTest::cleanup() {
  CloseWindow();
}

void KeyboardTest::NewWindow() {
  CloseWindow();
  OpenWindow();
}

void KeyboardTest::EnterNitrogenPressureRow() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Farenheit", "70"));
  Do(drive->Type("Litre", "10"));
  Do(drive->Type("Gram", "100"));
  QCOMPARE(drive->Read("Calcul.shown").value, "yes");
}

void KeyboardTest::DrawNitrogenChart() {
  if (drive->Read("Gaz").value.isEmpty()) EnterNitrogenPressureRow();
  Do(drive->Type("Start_F", "32"));
  Do(drive->Choose("Stop_F", "192"));
  Do(drive->Click("calcul_range"));
  QCOMPARE(drive->Read("HScroll1.max").value, "292");
}

void KeyboardTest::everyFocusableControlShowsAFocusMark_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<double>("least");
  // The window draws the marks of the slider and the chart itself, at the 3:1 asked of a mark
  // that is no text; every other mark is the style's own.
  for (const char* name : form::TabOrderNames()) {
    const bool own = qstrcmp(name, "HScroll1") == 0 || qstrcmp(name, "Picture1") == 0;
    QTest::newRow(name) << QString(name) << (own ? 3.0 : 2.0);
  }
}

void KeyboardTest::everyFocusableControlShowsAFocusMark() {
  QFETCH(QString, control);
  QFETCH(double, least);
  EnterNitrogenPressureRow();
  Do(drive->Click("Calcul"));
  DrawNitrogenChart();
  Do(drive->Type("Litre", "0"));  // Calcul shows again, on the volume row
  QCOMPARE(drive->Read("Calcul.shown").value, "yes");
  auto* w = window->findChild<QWidget*>(control);
  const std::array<const char*, 17> order = form::TabOrderNames();
  const int at = static_cast<int>(
      std::find_if(order.begin(), order.end(), [&](const char* n) { return control == n; }) -
      order.begin());
  const char* before = order.at(static_cast<std::size_t>(at > 0 ? at - 1 : 16));
  Find(before)->setFocus();
  QVERIFY(!w->hasFocus());
  const QImage unfocused = w->grab().toImage();
  // The style shows where the focus is once the keyboard has moved it.
  Do(drive->Tab());
  QVERIFY2(w->hasFocus(), qPrintable(drive->FocusName()));
  const QImage focused = w->grab().toImage();
  QVERIFY2(StrongestChange(unfocused, focused) >= least,
           qPrintable(QString("the focus changes %1 by %2:1 at most")
                          .arg(control)
                          .arg(StrongestChange(unfocused, focused), 0, 'f', 2)));
}

void KeyboardTest::chartKeysMoveTheSliderAsItsOwnKeysDo_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Right") << int{Qt::Key_Right};
  QTest::newRow("Left") << int{Qt::Key_Left};
  QTest::newRow("PageUp") << int{Qt::Key_PageUp};
  QTest::newRow("PageDown") << int{Qt::Key_PageDown};
  QTest::newRow("Home") << int{Qt::Key_Home};
  QTest::newRow("End") << int{Qt::Key_End};
}

// The same key on the chart and on the slider moves the slider alike, and the readout with it;
// Right is one degree warmer.
void KeyboardTest::chartKeysMoveTheSliderAsItsOwnKeysDo() {
  QFETCH(int, key);
  DrawNitrogenChart();
  auto* slider = Find<QScrollBar>("HScroll1");
  auto* chart = Find("Picture1");
  const int middle = 200;
  const auto press = [&](QWidget* on) {
    slider->setValue(middle);
    on->setFocus(Qt::TabFocusReason);
    QTest::keyClick(on, static_cast<Qt::Key>(key));
    return slider->value();
  };
  const int bySlider = press(slider);
  const int byChart = press(chart);
  QVERIFY(bySlider != middle);
  QCOMPARE(byChart, bySlider);
  QVERIFY(chart->hasFocus());
  QCOMPARE(Find<QLabel>("Label11")->text(), QString::number(byChart - 100));
  if (key == Qt::Key_Right) QCOMPARE(byChart, middle + 1);
}

void KeyboardTest::returnInAnyFieldCalculates_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("key");
  for (const char* name : {"Gaz", "Celsius", "Farenheit", "Pasc", "Psi", "Litre", "Po_cu", "Gram",
                           "Lb", "Start_F", "Newton"}) {
    QTest::newRow(name) << QString(name) << int{Qt::Key_Return};
  }
  QTest::newRow("Litre, Enter") << "Litre" << int{Qt::Key_Enter};
}

void KeyboardTest::returnInAnyFieldCalculates() {
  QFETCH(QString, field);
  QFETCH(int, key);
  EnterNitrogenPressureRow();
  auto* box = window->findChild<QWidget*>(field);
  auto* combo = qobject_cast<QComboBox*>(box);
  QWidget* target = combo != nullptr ? combo->lineEdit() : box;
  QTest::mouseClick(target, Qt::LeftButton);
  QVERIFY(box->hasFocus());
  QTest::keyClick(target, static_cast<Qt::Key>(key));
  QCOMPARE(drive->Read("Psi").value, NitrogenPsi);
  QCOMPARE(drive->Read("Calcul.shown").value, "no");
}

// Return in a field the user changed converts it into its twin first, as leaving it for a
// click on Calculate does, so the calculation reads the same texts either way.
void KeyboardTest::returnLeavesTheFieldAsAClickOnCalculateDoes() {
  EnterNitrogenPressureRow();
  Do(drive->Type("Lb", "0.5"));
  Do(drive->Click("Calcul"));
  const QString gram = drive->Read("Gram").value, psi = drive->Read("Psi").value;
  QVERIFY(gram != "100");
  NewWindow();
  EnterNitrogenPressureRow();
  Do(drive->Type("Lb", "0.5"));
  QTest::keyClick(Find("Lb"), Qt::Key_Return);
  QCOMPARE(drive->Read("Gram").value, gram);
  QCOMPARE(drive->Read("Psi").value, psi);
  QVERIFY(Find("Lb")->hasFocus());
}

void KeyboardTest::returnDoesNothingWhileCalculateIsHidden() {
  Do(drive->Type("Gaz", "Nitrogen"));
  Do(drive->Type("Gram", "100"));
  QCOMPARE(drive->Read("Calcul.shown").value, "no");
  QTest::keyClick(Find("Gram"), Qt::Key_Return);
  QCOMPARE(drive->Read("Lb").value, "0");
  QCOMPARE(drive->Read("Psi").value, "0");
  QVERIFY(drive->Read("Status").value.isEmpty());
  QVERIFY(Find("Gram")->hasFocus());
}

void KeyboardTest::everyInputHasATooltipSayingWhatItHolds_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QStringList>("words");
  for (const char* name : form::TabOrderNames()) {
    const auto tip = std::find_if(Tips().begin(), Tips().end(),
                                  [name](const Tip& t) { return qstrcmp(t.control, name) == 0; });
    QTest::newRow(name) << QString(name) << (tip != Tips().end() ? tip->words : QStringList());
  }
}

void KeyboardTest::everyInputHasATooltipSayingWhatItHolds() {
  QFETCH(QString, control);
  QFETCH(QStringList, words);
  QVERIFY2(!words.isEmpty(), "no words are required of its tooltip");
  const QString tip = window->findChild<QWidget*>(control)->toolTip();
  QStringList missing;
  for (const QString& word : words) {
    const QStringList choices = word.split('|');
    if (std::none_of(choices.begin(), choices.end(), [&](const QString& choice) {
          return tip.contains(choice, Qt::CaseInsensitive);
        })) {
      missing << word;
    }
  }
  QVERIFY2(missing.isEmpty(), qPrintable("\"" + tip + "\" lacks " + missing.join(", ")));
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
