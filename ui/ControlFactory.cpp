#include "ui/ControlFactory.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "ui/ChartBox.h"
#include "ui/FieldHelp.h"
#include "ui/FormLayout.h"
#include "ui/GasBox.h"
#include "ui/MarkedScrollBar.h"
#include "ui/TextFit.h"
#include "ui/Theme.h"
#include "ui/Twips.h"

namespace {

using form::Control;
using form::Kind;

QString Text(const char* source) {
  return QCoreApplication::translate("Form1", source);
}

void Place(QWidget* w, form::Rect at) {
  w->setGeometry(Px(at.left), Px(at.top), Px(at.width), Px(at.height));
}

QFont FaceFont(form::Face face) {
  switch (face) {
    case form::Face::Bold825:
      return SansFont(8.25, true);
    case form::Face::Bold975:
      return SansFont(9.75, true);
    case form::Face::Bold12:
      return SansFont(12, true);
    case form::Face::Bold135:
      return SansFont(13.5, true);
    case form::Face::Default:
      break;
  }
  return SansFont(8.25, false);
}

// Qt on Linux names a combo box by its current text and takes the name from a label whose
// buddy it is; an unseen label carries it.
void NameForScreenReaders(QWidget* box, const QString& name) {
  auto* label = new QLabel(name, box->parentWidget());
  label->setBuddy(box);
  label->hide();
}

QLineEdit* MakeTextBox(const Control& c, QWidget* parent) {
  auto* box = new QLineEdit(Text(c.text), parent);
  box->setAlignment(Horizontal(c.align) | Qt::AlignVCenter);
  if (c.kind == Kind::ReadOnly) box->setReadOnly(true);
  if (c.kind == Kind::Caption) {
    box->setReadOnly(true);
    box->setEnabled(false);
    box->setFocusPolicy(Qt::NoFocus);
  }
  return box;
}

QComboBox* MakeList(const Control& c, QWidget* parent) {
  QComboBox* box = c.kind == Kind::GasBox ? new GasBox(parent) : new QComboBox(parent);
  if (c.kind == Kind::GasBox) {
    box->setEditable(true);
    // An editable box completes inline by default (typing "A" would show "Argon").
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setAccessibleName(Text(c.accessibleName));
  }
  return box;
}

QLabel* MakeLabel(const Control& c, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(Text(c.text));
  label->setAutoFillBackground(c.ground != form::Toolkit);
  label->setAlignment(Horizontal(c.align));
  if (c.kind == Kind::PanelLabel) {
    label->setAlignment(Horizontal(c.align) | Qt::AlignTop);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setMargin(1);
    label->setWordWrap(true);
  }
  return label;
}

QScrollBar* MakeSlider(QWidget* parent) {
  auto* bar = new MarkedScrollBar(parent);
  bar->setPageStep(5);
  // Only a released thumb changes the value, as the readout follows no drag.
  bar->setTracking(false);
  bar->setFocusPolicy(Qt::StrongFocus);
  // A scroll bar inverts its keys for vertical use; on this horizontal scale Right means warmer.
  bar->setInvertedControls(false);
  return bar;
}

QGroupBox* MakeFrame(const Control& c, QWidget* parent) {
  auto* frame = new QGroupBox(Text(c.text), parent);
  frame->setAutoFillBackground(c.ground != form::Toolkit);
  return frame;
}

QWidget* Make(const Control& c, QWidget* parent) {
  switch (c.kind) {
    case Kind::Caption:
    case Kind::Input:
    case Kind::ReadOnly:
      return MakeTextBox(c, parent);
    case Kind::GasBox:
    case Kind::StopList:
      return MakeList(c, parent);
    case Kind::Button:
      return new QPushButton(Text(c.text), parent);
    case Kind::Label:
    case Kind::PanelLabel:
      return MakeLabel(c, parent);
    case Kind::Frame:
      return MakeFrame(c, parent);
    case Kind::Slider:
      return MakeSlider(parent);
    case Kind::Chart: {
      auto* chart = new ChartBox(parent);
      chart->setFocusPolicy(Qt::StrongFocus);
      return chart;
    }
  }
  return nullptr;
}

void Hand(FormHandles& h, const Control& c, QWidget* w) {
  switch (c.role.part) {
    case form::Part::Field:
      h.controls[c.role.field] = w;
      if (auto* list = qobject_cast<QComboBox*>(w)) {
        if (c.kind == Kind::GasBox) {
          h.gasBox = qobject_cast<GasBox*>(w);
        } else {
          h.stopList = list;
        }
        h.fields[c.role.field] = list->lineEdit();
      } else {
        h.fields[c.role.field] = qobject_cast<QLineEdit*>(w);
      }
      return;
    case form::Part::Calculate:
      h.calculateButton = qobject_cast<QPushButton*>(w);
      return;
    case form::Part::CalculateRange:
      h.rangeButton = qobject_cast<QPushButton*>(w);
      return;
    case form::Part::Exit:
      h.exitButton = qobject_cast<QPushButton*>(w);
      return;
    case form::Part::ReadoutTemperature:
      h.readoutTemperature = qobject_cast<QLabel*>(w);
      return;
    case form::Part::ReadoutPressure:
      h.readoutPressure = qobject_cast<QLabel*>(w);
      return;
    case form::Part::Slider:
      h.temperatureSlider = qobject_cast<QScrollBar*>(w);
      return;
    case form::Part::Chart:
      h.chartBox = qobject_cast<ChartBox*>(w);
      return;
    case form::Part::None:
      return;
  }
}

void SetTabOrder(const FormControls& built) {
  QWidget* previous = nullptr;
  for (const Control* c : form::TabOrder()) {
    QWidget* next = built.value(QLatin1String(c->name));
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

void Fit(const Control& c, QWidget* w) {
  if (c.kind == Kind::Caption) FitCaption(static_cast<QLineEdit*>(w));
  if (c.kind == Kind::PanelLabel) FitWrapped(static_cast<QLabel*>(w));
  if (c.kind == Kind::Label) FitLine(static_cast<QLabel*>(w));
  if (c.kind == Kind::Button) FitButton(static_cast<QPushButton*>(w));
}

}  // namespace

Qt::Alignment Horizontal(form::Align align) {
  switch (align) {
    case form::Align::Right:
      return Qt::AlignRight;
    case form::Align::Centred:
      return Qt::AlignHCenter;
    case form::Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

QFont SansFont(qreal points, bool bold) {
  QFont font;
  // Arial is left out on purpose: fontconfig may stand a taller face in for it.
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                    "DejaVu Sans Condensed", "DejaVu Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

FormHandles BuildForm(QWidget* area) {
  FormControls built;
  FormHandles handles;
  for (const Control& c : form::Controls) {
    QWidget* parent = c.parent ? built.value(QLatin1String(c.parent)) : area;
    QWidget* w = Make(c, parent);
    w->setObjectName(QLatin1String(c.name));
    Place(w, c.at);
    if (c.face != form::Face::Default) w->setFont(FaceFont(c.face));
    if (c.accessibleName) w->setAccessibleName(Text(c.accessibleName));
    if (c.kind == Kind::GasBox || c.kind == Kind::StopList) {
      NameForScreenReaders(w, Text(c.accessibleName));
    }
    theme::Paint(w, c);
    Fit(c, w);
    AddHelp(c, w);
    built.insert(w->objectName(), w);
    Hand(handles, c, w);
  }
  theme::FollowPalette(area, built);
  SetTabOrder(built);
  handles.chartBox->SetSlider(handles.temperatureSlider);
  return handles;
}

void ReplaceEntries(QComboBox& box, const std::vector<std::string>& entries) {
  // Adding the first entry would choose it and set the text, raising the box's signals.
  const QSignalBlocker quiet(box);
  box.clear();
  for (const std::string& entry : entries) box.addItem(QString::fromStdString(entry));
  box.setCurrentIndex(-1);
}
