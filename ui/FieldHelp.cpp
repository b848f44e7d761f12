#include "ui/FieldHelp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <array>

#include "ui/StartingTexts.h"
#include "ui/TextFit.h"

namespace {

struct Tip {
  const char* control;
  bool inRange;  // whether the equation's temperature range follows the text
  const char* text;
};

constexpr const char* RangeText =
    QT_TRANSLATE_NOOP("Form1", "The equation is reasonable from about -60 °F to 500 °F.");

constexpr std::array Tips{
    Tip{"Gaz", false,
        QT_TRANSLATE_NOOP("Form1",
                          "Gas: one of the ten gases of the list.\nThe equation is "
                          "reasonable from about -60 °F to 500 °F, away from the gas's "
                          "triple point.")},
    Tip{"Celsius", false,
        QT_TRANSLATE_NOOP("Form1",
                          "Temperature in degrees Celsius (°C).\nThe equation is reasonable "
                          "from about -51 °C to 260 °C.")},
    Tip{"Farenheit", true, QT_TRANSLATE_NOOP("Form1", "Temperature in degrees Fahrenheit (°F).")},
    Tip{"Pasc", true,
        QT_TRANSLATE_NOOP("Form1",
                          "Gauge pressure in pascals (Pa), above -101325 Pa; 0 to have it "
                          "computed.")},
    Tip{"Psi", true,
        QT_TRANSLATE_NOOP("Form1",
                          "Gauge pressure in pounds per square inch (psi), above -14.6959 "
                          "psi; 0 to have it computed.")},
    Tip{"Litre", true,
        QT_TRANSLATE_NOOP("Form1", "Volume of the tank in liters (L); 0 to have it computed.")},
    Tip{"Po_cu", true,
        QT_TRANSLATE_NOOP("Form1",
                          "Volume of the tank in cubic inches (cu.in.); 0 to have it "
                          "computed.")},
    Tip{"Gram", true,
        QT_TRANSLATE_NOOP("Form1", "Mass of the gas in grams (g); 0 to have it computed.")},
    Tip{"Lb", true,
        QT_TRANSLATE_NOOP("Form1", "Mass of the gas in pounds (lb); 0 to have it computed.")},
    Tip{"Newton", true,
        QT_TRANSLATE_NOOP("Form1",
                          "Size of the last Newton step of the molar volume, in liters per "
                          "mole (L/mol).")},
    Tip{"Start_F", true,
        QT_TRANSLATE_NOOP("Form1",
                          "Start temperature of the chart in degrees Fahrenheit (°F); a "
                          "lower start is raised to -60 °F.")},
    Tip{"Stop_F", true,
        QT_TRANSLATE_NOOP("Form1",
                          "Stop temperature of the chart in degrees Fahrenheit (°F), 16 °F "
                          "steps above the start, below 501 °F.")},
    Tip{"HScroll1", true,
        QT_TRANSLATE_NOOP("Form1",
                          "Temperature of the readout in degrees Fahrenheit (°F), any whole "
                          "degree of the chart.")},
    Tip{"Picture1", true,
        QT_TRANSLATE_NOOP("Form1",
                          "Chart of gauge pressure in psi against temperature in degrees "
                          "Fahrenheit (°F); the arrow keys move the readout.")},
    Tip{"Calcul", false,
        QT_TRANSLATE_NOOP("Form1",
                          "Computes the missing quantity; Return or Enter in any field does "
                          "the same.")},
    Tip{"calcul_range", false,
        QT_TRANSLATE_NOOP("Form1",
                          "Draws the gauge pressure from the start to the stop temperature.")},
    Tip{"Command2", false, QT_TRANSLATE_NOOP("Form1", "Ends the program.")},
};

// Keeps a text box's view on the start of its text and its tooltip on the whole text.
class FieldView : public QObject {
 public:
  FieldView(QLineEdit* box, const QString& tip) : QObject(box), box_(box), tip_(tip) {
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &FieldView::UpdateTip);
    UpdateTip();
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) Entered(static_cast<QFocusEvent*>(event)->reason());
    if (event->type() == QEvent::FocusOut) Left(static_cast<QFocusEvent*>(event)->reason());
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) UpdateTip();
    return false;
  }

 private:
  // Tab selects the whole text with the cursor at its end, which would show the last digits;
  // the same selection made from the end keeps the first ones in view.
  void Entered(Qt::FocusReason why) {
    const bool keyboard = why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
                          why == Qt::ShortcutFocusReason;
    if (!keyboard || box_->hasSelectedText()) return;
    const auto length = static_cast<int>(box_->text().size());
    box_->setSelection(length, -length);
  }

  void Left(Qt::FocusReason why) {
    if (EntersOrLeaves(why)) box_->setCursorPosition(0);
  }

  void UpdateTip() {
    const QString text = box_->text();
    const bool cut = box_->fontMetrics().horizontalAdvance(text) > TextRoom(box_);
    // Setting a tooltip tells the window and any screen reader, so only a new one is set.
    const QString tooltip = cut ? text + QLatin1Char('\n') + tip_ : tip_;
    if (tooltip != box_->toolTip()) box_->setToolTip(tooltip);
  }

  QLineEdit* box_;
  QString tip_;
};

}  // namespace

void AddFieldHelp(const FormControls& built) {
  for (const Tip& t : Tips) {
    QWidget* w = built.value(QLatin1String(t.control));
    QString tip = QCoreApplication::translate("Form1", t.text);
    if (t.inRange) tip += QLatin1Char('\n') + QCoreApplication::translate("Form1", RangeText);
    w->setToolTip(tip);
    if (auto* box = qobject_cast<QLineEdit*>(w)) new FieldView(box, tip);
    if (auto* list = qobject_cast<QComboBox*>(w); list && list->lineEdit()) {
      new FieldView(list->lineEdit(), tip);
    }
  }
}
